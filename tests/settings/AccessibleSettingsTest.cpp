// The settings sheet and the language choosers as assistive tools see them: every control
// named with a role that says what it is, Press and Toggle doing what a click does, the menus
// named by what they set, and the languages one choice of radio buttons.
#include "core/AccessibleItems.h"
#include "core/AppSettings.h"
#include "core/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "settings/LoginItemService.h"
#include "shell/ShellModules.h"
#include "support/AccessibleTree.h"
#include "support/ScopedEnvironment.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

// Short names for the accessible roles the tests search by.
constexpr auto Button = QAccessible::Button;
constexpr auto CheckBox = QAccessible::CheckBox;
constexpr auto Link = QAccessible::Link;
constexpr auto MenuItem = QAccessible::MenuItem;
constexpr auto ButtonMenu = QAccessible::ButtonMenu;
constexpr auto RadioButton = QAccessible::RadioButton;

class AccessibleSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Runs before any view loads, so the QML modules and fonts the sheets use are registered
        // and the engine is prepared first.
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        AccessibleItems::install();
    }
    void TearDown() override
    {
        // Any warning collected during a test fails it, and all of them are listed.
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
        // LocalizationManager is shared between tests, and some tests change the language, so it
        // is put back to English after each.
        LocalizationManager::shared().setLanguage(AppLanguage::en);
    }

    QQuickItem *loadSheet()
    {
        // The sheet is given the fixture's settings object, so a test can read from settings what
        // a control changed.
        return view.load(QUrl(u"qrc:/Halvex/Settings/SettingsSheet.qml"_qs),
                         {{u"settings"_qs, QVariant::fromValue(&settings)}}, QSize(460, 560));
    }

    // The shown object of `role` named `name`, once it shows.
    QAccessibleInterface *await(QAccessible::Role role, const QString &name)
    {
        QAccessibleInterface *found = nullptr;
        // Renders on each poll so newly shown items reach the accessible tree; if the wait gives
        // up, found stays null, which callers check.
        Wait::until([&] {
            view.render();
            found = AccessibleTree::find(view.window(), role, name);
            return found != nullptr;
        });
        return found;
    }

    bool press(QAccessible::Role role, const QString &name)
    {
        // False if the control never shows or the press does not go through.
        return AccessibleTree::press(await(role, name));
    }

    QStringList checkedRadios() const
    {
        QStringList checked;
        // Only radio buttons currently shown are listed, by name, in tree order.
        for (QAccessibleInterface *row : AccessibleTree::shown(view.window(), RadioButton)) {
            if (row->state().checked)
                checked.append(row->text(QAccessible::Name));
        }
        return checked;
    }

    QString navigationTitle() const
    {
        return view.find<QObject>(u"navigationTitle"_qs)->property("text").toString();
    }

    // The pushed page is in and its transition over.
    bool onPage(const QString &title) const
    {
        return Wait::until([&] {
            view.render();
            const QObject *stack = view.find<QObject>(u"settingsStack"_qs);
            // Waits for the title and for the stack to stop being busy, so a press right after
            // does not land on an item mid-transition.
            return navigationTitle() == title && !stack->property("busy").toBool();
        });
    }

    bool loginItemEnabled() const
    {
        return LoginItemService::mainAppService().status() == LoginItemService::Status::enabled;
    }

    QTemporaryDir dir;
    // Points the config home into the temporary dir for the fixture's lifetime, so anything
    // written under it stays there.
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", dir.filePath(u"config"_qs).toUtf8()};
    // Members are built top to bottom, so defaults exists before settings, which is built on it.
    UserDefaults defaults{dir.filePath(u"defaults.ini"_qs)};
    AppSettings settings{defaults};
    // Made before the screens, as a screen reader running at login would be.
    AccessibilityScope accessibility;
    // Declared before the engine and the view, so the collector exists for their whole lifetime.
    MessageCollector messages;
    QQmlEngine engine;
    ViewHarness view{engine};
};

} // namespace

TEST_F(AccessibleSettingsTest, EveryControlOfTheSheetDoesByPressOrToggleWhatAClickDoes)
{
    QQuickItem *root = loadSheet();
    ASSERT_NE(root, nullptr);
    QSignalSpy done(root, SIGNAL(done()));
    // Known starting values, so the menu and reset steps below each see a change.
    settings.setAppearance(u"system"_qs);
    settings.setProtocolFilter(u"all"_qs);
    ASSERT_NE(await(Button, u"Done"_qs), nullptr);
    // Empty reports mean every shown control passes the tree's checks and can be reached with Tab.
    EXPECT_EQ(AccessibleTree::faultReport(view.window()), "");
    EXPECT_EQ(AccessibleTree::unreachedByTab(view.window()), "");

    struct Case {
        const char *control;
        std::function<bool()> act;
        std::function<bool()> effect;
    };
    // The steps depend on their order. Each back button needs the page opened by the step before
    // it. Reset comes after the protocol and switch steps, so its effect differs from the state
    // they left.
    const std::vector<Case> cases{
        {"appearance menu, then Dark",
         [&] { return press(ButtonMenu, u"Appearance"_qs) && press(MenuItem, u"Dark"_qs); },
         [&] {
             return settings.appearance() == u"dark"_qs &&
                    await(ButtonMenu, u"Appearance"_qs)->text(QAccessible::Description) ==
                        u"Dark"_qs;
         }},
        {"protocol menu, then V2Ray",
         [&] { return press(ButtonMenu, u"Protocol"_qs) && press(MenuItem, u"V2Ray"_qs); },
         [&] {
             return settings.protocolFilter() == u"v2ray"_qs &&
                    await(ButtonMenu, u"Protocol"_qs)->text(QAccessible::Description) ==
                        u"V2Ray"_qs;
         }},
        {"auto-reconnect switch by Toggle",
         [&] {
             // Uses the Toggle action rather than Press, to show the switch answers both.
             return AccessibleTree::act(await(CheckBox, u"Auto-Reconnect"_qs),
                                        QAccessibleActionInterface::toggleAction());
         },
         [&] {
             return settings.onDemandEnabled() &&
                    await(CheckBox, u"Auto-Reconnect"_qs)->state().checked;
         }},
        {"launch-at-login switch by Press", [&] { return press(CheckBox, u"Launch at Login"_qs); },
         [&] { return loginItemEnabled(); }},
        {"privacy link", [&] { return press(Link, u"Privacy Policy"_qs); },
         [&] { return onPage(u"Privacy Policy"_qs); }},
        {"back button", [&] { return press(Button, u"Settings"_qs); },
         [&] { return onPage(u"Settings"_qs); }},
        {"language link", [&] { return press(Link, u"Language"_qs); },
         [&] { return onPage(u"Language"_qs); }},
        {"back button again", [&] { return press(Button, u"Settings"_qs); },
         [&] { return onPage(u"Settings"_qs); }},
        {"reset", [&] { return press(Button, u"Reset Preferences"_qs); },
         [&] {
             // Reset must undo the earlier steps: the protocol back to wireguard and
             // auto-reconnect off.
             return settings.protocolFilter() == u"wireguard"_qs && !settings.onDemandEnabled();
         }},
        {"done", [&] { return press(Button, u"Done"_qs); }, [&] { return done.count() == 1; }},
    };
    for (const Case &step : cases) {
        SCOPED_TRACE(step.control);
        ASSERT_TRUE(step.act());
        EXPECT_TRUE(step.effect());
        // Checked after every step, so controls newly shown by a step are checked too.
        EXPECT_EQ(AccessibleTree::faultReport(view.window()), "");
    }
}

TEST_F(AccessibleSettingsTest, TheMenusAndTheScrollBarAreNamedByWhatTheySet)
{
    ASSERT_NE(loadSheet(), nullptr);
    settings.setAppearance(u"light"_qs);
    QAccessibleInterface *appearance = await(ButtonMenu, u"Appearance"_qs);
    ASSERT_NE(appearance, nullptr);
    EXPECT_EQ(appearance->text(QAccessible::Description), u"Light"_qs);
    EXPECT_EQ(await(Link, u"Language"_qs)->text(QAccessible::Description), u"🇺🇸  English"_qs);

    // The open menu's items are checkable, the stored one checked.
    ASSERT_TRUE(AccessibleTree::press(appearance));
    // Waiting for a menu item shows the menu has opened before its items are listed.
    ASSERT_NE(await(MenuItem, u"Light"_qs), nullptr);
    QStringList checked;
    for (QAccessibleInterface *item : AccessibleTree::shown(view.window(), MenuItem)) {
        EXPECT_TRUE(item->state().checkable);
        if (item->state().checked)
            checked.append(item->text(QAccessible::Name));
    }
    EXPECT_EQ(checked, QStringList{u"Light"_qs});

    // The scroll bar scrolls the page by its Increase and Decrease.
    QAccessibleInterface *scrollBar = await(QAccessible::ScrollBar, u"Settings"_qs);
    ASSERT_NE(scrollBar, nullptr);
    const QObject *page = view.find<QObject>(u"settingsRootPage"_qs);
    // One Increase moves the page below its top, and one Decrease brings contentY back to exactly
    // 0.
    ASSERT_TRUE(AccessibleTree::act(scrollBar, QAccessibleActionInterface::increaseAction()));
    EXPECT_GT(page->property("contentY").toReal(), 0);
    ASSERT_TRUE(AccessibleTree::act(scrollBar, QAccessibleActionInterface::decreaseAction()));
    EXPECT_EQ(page->property("contentY").toReal(), 0);
}

TEST_F(AccessibleSettingsTest, TheLanguageListIsOneChoiceOfRadioButtons)
{
    ASSERT_NE(loadSheet(), nullptr);
    ASSERT_TRUE(press(Link, u"Language"_qs));
    ASSERT_TRUE(onPage(u"Language"_qs));
    ASSERT_NE(await(RadioButton, u"English, English"_qs), nullptr);
    EXPECT_EQ(AccessibleTree::shown(view.window(), RadioButton).size(),
              AppLanguage::allCases().size());
    EXPECT_EQ(checkedRadios(), QStringList{u"English, English"_qs});
    EXPECT_EQ(AccessibleTree::faultReport(view.window()), "");
    EXPECT_EQ(AccessibleTree::unreachedByTab(view.window()), "");

    ASSERT_TRUE(press(RadioButton, u"Deutsch, German"_qs));
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::de);
    EXPECT_EQ(checkedRadios(), QStringList{u"Deutsch, German"_qs});

    // Toggling the checked row keeps the choice.
    ASSERT_TRUE(AccessibleTree::act(await(RadioButton, u"Deutsch, German"_qs),
                                    QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::de);
    EXPECT_EQ(checkedRadios(), QStringList{u"Deutsch, German"_qs});

    // Toggle on an unchecked row selects it, as a press does.
    ASSERT_TRUE(AccessibleTree::act(await(RadioButton, u"English, English"_qs),
                                    QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::en);
    EXPECT_EQ(checkedRadios(), QStringList{u"English, English"_qs});
}

TEST_F(AccessibleSettingsTest, TheFirstRunChooserMovesItsOneCheckedRowAndContinues)
{
    LocalizationManager &localization = LocalizationManager::shared();
    // Clears the stored choice before the first-run chooser loads.
    localization.defaults().remove(u"didChooseLanguage"_qs);
    ASSERT_NE(view.load(QUrl(u"qrc:/Halvex/Settings/LanguageStartupView.qml"_qs),
                        {{u"selected"_qs, QVariant::fromValue<AppLanguage>(AppLanguage::en)}},
                        QSize(460, 620)),
              nullptr);
    ASSERT_NE(await(Button, u"Continue"_qs), nullptr);
    EXPECT_EQ(AccessibleTree::faultReport(view.window()), "");
    EXPECT_EQ(AccessibleTree::unreachedByTab(view.window()), "");
    EXPECT_EQ(checkedRadios(), QStringList{u"English, English"_qs});
    EXPECT_TRUE(AccessibleTree::texts(view.window()).contains(u"Choose Your Language"_qs));

    // The highlight moves, in the chooser's own language, and nothing is applied yet.
    ASSERT_TRUE(press(RadioButton, u"Svenska, Swedish"_qs));
    EXPECT_EQ(checkedRadios(), QStringList{u"Svenska, Swedish"_qs});
    // Pressing a row only moves the check; the manager's language is unchanged until Continue.
    EXPECT_EQ(localization.language(), AppLanguage::en);
    // The Continue button now reads in the highlighted language, so it is found by its Swedish
    // translation.
    const QString fortsatt = LocalizationManager::translate(u"Continue"_qs, AppLanguage::sv);
    ASSERT_TRUE(press(Button, fortsatt));
    EXPECT_EQ(localization.language(), AppLanguage::sv);
    EXPECT_FALSE(localization.needsSelection());
}
