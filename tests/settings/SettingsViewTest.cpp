/*
 * Loads the settings sheet QML into a view harness and works it by clicks and keys, once in light
 * and once in dark appearance. The tests check stored values on screen, menus and toggles writing
 * preferences and the login item, reset, the language list, the pushed legal pages and their mail
 * link, and Tab order through every row. shot saves a picture of the view when shotPath gives a
 * path. SettingsHeader, light only, checks that each pushed page's title fits whole beside the
 * back button in each language.
 */
#include "MailClient.h"
#include "core/AppSettings.h"
#include "core/LocalizationManager.h"
#include "core/Theme.h"
#include "platform/UserDefaults.h"
#include "settings/LoginItemService.h"
#include "shell/ShellModules.h"
#include "support/ScopedEnvironment.h"
#include "support/Settled.h"
#include "support/ShotDirectory.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QFile>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The sheet item itself, loaded directly rather than inside the sheet window used by the focus
// tests.
const QUrl sheetUrl(u"qrc:/Halvex/Settings/SettingsSheet.qml"_qs);

// The parameter is true for dark appearance, false for light.
class SettingsView : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        // Set before loading so the sheet is built in the chosen appearance.
        view.setDark(GetParam());
        root = view.load(sheetUrl, {{u"settings"_qs, QVariant::fromValue(&settings)}},
                         QSize(460, 560));
        // On a load failure the collected warnings say why.
        ASSERT_NE(root, nullptr) << messages.warnings().join(u'\n').toStdString();
    }
    void TearDown() override
    {
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
        // Restored because the language list test changes the shared language.
        LocalizationManager::shared().setLanguage(AppLanguage::en);
    }

    QString appearanceName() const { return GetParam() ? u"dark"_qs : u"light"_qs; }
    void shot(const QString &name) const
    {
        // Names end in the appearance, e.g. "settings-sheet-dark"; nothing is saved when shotPath
        // gives an empty path.
        if (const QString path = shotPath(name + u'-' + appearanceName()); !path.isEmpty())
            view.save(path);
    }
    QObject *stack() const { return view.find<QObject>(u"settingsStack"_qs); }
    int depth() const { return stack()->property("depth").toInt(); }
    // Pushes or pops, and lets the transition end.
    bool settle() const
    {
        // Renders a frame on each poll while waiting for the stack's busy flag to clear.
        return Wait::until([this] {
            view.render();
            return !stack()->property("busy").toBool();
        });
    }
    QString navigationTitle() const
    {
        return view.find<QObject>(u"navigationTitle"_qs)->property("text").toString();
    }
    bool loginItemEnabled() const
    {
        return LoginItemService::mainAppService().status() == LoginItemService::Status::enabled;
    }
    // Scrolls the root page so an item is on screen before it is clicked.
    QQuickItem *revealed(const QString &name) const
    {
        QQuickItem *item = view.find(name);
        if (!item)
            return nullptr;
        // The root page's QML reveal method is called by name with the item wrapped in a QVariant,
        // and a render follows so the scroll has taken effect before the click.
        QMetaObject::invokeMethod(view.find<QObject>(u"settingsRootPage"_qs), "reveal",
                                  Q_ARG(QVariant, QVariant::fromValue(item)));
        view.render();
        return item;
    }

    QTemporaryDir dir;
    // Declared after dir so the config path lies in it.
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", dir.filePath(u"config"_qs).toUtf8()};
    UserDefaults defaults{dir.filePath(u"defaults.ini"_qs)};
    AppSettings settings{defaults};
    MessageCollector messages;
    QQmlEngine engine;
    ViewHarness view{engine};
    QQuickItem *root = nullptr;
};

} // namespace

TEST_P(SettingsView, ShowsEverySectionWithTheStoredValues)
{
    // "sepia" is unknown, so the appearance menu must read "Light"; "v2ray" reads "V2Ray".
    settings.setAppearance(u"sepia"_qs);
    settings.setProtocolFilter(u"v2ray"_qs);
    shot(u"settings-sheet"_qs);

    EXPECT_EQ(navigationTitle(), u"Settings"_qs);
    EXPECT_EQ(view.find(u"appearanceMenu"_qs)->property("label").toString(), u"Light"_qs);
    EXPECT_EQ(view.find(u"protocolMenu"_qs)->property("label").toString(), u"V2Ray"_qs);
    EXPECT_EQ(view.find(u"languageRow"_qs)->property("value").toString(), u"🇺🇸  English"_qs);
    EXPECT_TRUE(view.find(u"versionText"_qs)->property("text").toString().startsWith(u'v'));
    for (const QString &name :
         {u"doneButton"_qs, u"autoReconnectSwitch"_qs, u"launchAtLoginSwitch"_qs, u"privacyLink"_qs,
          u"termsLink"_qs, u"helpLink"_qs, u"resetButton"_qs})
        EXPECT_NE(view.find(name), nullptr) << name.toStdString();

    // The reset button sits at the bottom of the page, so it is scrolled into view for the second
    // picture.
    QQuickItem *bottom = revealed(u"resetButton"_qs);
    ASSERT_NE(bottom, nullptr);
    shot(u"settings-sheet-bottom"_qs);
}

TEST_P(SettingsView, DoneAsksThePresenterToClose)
{
    // Counts emissions of the root's done() signal, looked up through the string-based SIGNAL
    // form.
    QSignalSpy done(root, SIGNAL(done()));
    ASSERT_TRUE(view.click(u"doneButton"_qs));
    EXPECT_EQ(done.size(), 1);
}

TEST_P(SettingsView, MenusStoreTheChosenValueAtOnce)
{
    ASSERT_TRUE(view.click(u"appearanceMenu"_qs));
    // Renders once so the opened popup and its items are drawn before the picture and the item
    // click.
    view.render();
    shot(u"settings-appearance-menu"_qs);
    ASSERT_TRUE(view.click(view.find(u"appearanceMenuItem_light"_qs)));
    EXPECT_EQ(settings.appearance(), u"light"_qs);
    // The choice is written to defaults at once, with no confirming step.
    EXPECT_EQ(defaults.string(u"appearance"_qs), u"light"_qs);
    EXPECT_EQ(view.find(u"appearanceMenu"_qs)->property("label").toString(), u"Light"_qs);

    ASSERT_TRUE(view.click(u"protocolMenu"_qs));
    view.render();
    ASSERT_TRUE(view.click(view.find(u"protocolMenuItem_all"_qs)));
    EXPECT_EQ(defaults.string(u"protocolFilter"_qs), u"all"_qs);
    EXPECT_EQ(view.find(u"protocolMenu"_qs)->property("label").toString(), u"Automatic"_qs);
}

TEST_P(SettingsView, AnOpenMenuHidesTheCardBeneathIt)
{
    ASSERT_TRUE(view.click(u"protocolMenu"_qs));
    // The menu has opened and stands still.
    const QImage image = settledFrame(view.window());
    ASSERT_FALSE(image.isNull()) << movingParts(view.window()).join(u", ").toStdString();
    const auto *popup = view.find<QObject>(u"protocolMenuPopup"_qs);
    ASSERT_NE(popup, nullptr);
    const auto *surface = popup->property("background").value<QQuickItem *>();
    ASSERT_NE(surface, nullptr);
    // Inside the border, beside the items.
    const QPointF inside = surface->mapToScene(QPointF(3, surface->height() / 2));
    const QColor pixel = colourAt(image, inside);
    const QColor expected =
        Theme::menuFill(GetParam() ? Theme::Appearance::dark : Theme::Appearance::light);
    EXPECT_EQ(pixel.name().toStdString(), expected.name().toStdString());
}

TEST_P(SettingsView, TogglesWriteThePreferenceAndTheLoginItem)
{
    ASSERT_TRUE(view.click(revealed(u"autoReconnectSwitch"_qs)));
    EXPECT_TRUE(settings.onDemandEnabled());
    EXPECT_TRUE(defaults.boolValue(u"onDemandEnabled"_qs));

    // The second click on the same switch turns it off and must remove the login item.
    QQuickItem *launchSwitch = revealed(u"launchAtLoginSwitch"_qs);
    ASSERT_TRUE(view.click(launchSwitch));
    EXPECT_TRUE(loginItemEnabled());
    EXPECT_TRUE(launchSwitch->property("checked").toBool());
    shot(u"settings-toggles-on"_qs);

    ASSERT_TRUE(view.click(launchSwitch));
    EXPECT_FALSE(loginItemEnabled());
    EXPECT_FALSE(launchSwitch->property("checked").toBool());
}

TEST_P(SettingsView, AFailedLaunchAtLoginChangeLeavesTheSwitchOff)
{
    // As in the model test, a regular file used as XDG_CONFIG_HOME makes enabling the login item
    // fail.
    const QString blocker = dir.filePath(u"blocker"_qs);
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", blocker.toUtf8());

    QQuickItem *launchSwitch = revealed(u"launchAtLoginSwitch"_qs);
    ASSERT_TRUE(view.click(launchSwitch));
    view.render();

    EXPECT_FALSE(launchSwitch->property("checked").toBool());
    ASSERT_EQ(messages.warnings().size(), 1);
    EXPECT_TRUE(messages.warnings().first().startsWith(u"LaunchAtLogin: failed to set true: "_qs));
    // The one expected warning is cleared so TearDown doesn't fail on it.
    messages.clear();
}

TEST_P(SettingsView, ResetPutsThePreferencesBack)
{
    settings.setAppearance(u"light"_qs);
    settings.setProtocolFilter(u"all"_qs);
    settings.setOnDemandEnabled(true);

    // Revealed first because the reset button lies below the visible area.
    ASSERT_TRUE(view.click(revealed(u"resetButton"_qs)));

    EXPECT_EQ(settings.appearance(), u"dark"_qs);
    EXPECT_EQ(settings.protocolFilter(), u"wireguard"_qs);
    EXPECT_FALSE(settings.onDemandEnabled());
    EXPECT_FALSE(view.find(u"autoReconnectSwitch"_qs)->property("checked").toBool());
    EXPECT_EQ(view.find(u"protocolMenu"_qs)->property("label").toString(), u"WireGuard"_qs);
}

TEST_P(SettingsView, TheLanguageListAppliesALanguageAtOnceAndGoesBack)
{
    // Removed first so the test can show that picking in the list doesn't set this key.
    LocalizationManager::shared().defaults().remove(u"didChooseLanguage"_qs);
    ASSERT_TRUE(view.click(u"languageRow"_qs));
    ASSERT_TRUE(settle());
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(navigationTitle(), u"Language"_qs);
    // The Done button is hidden while a pushed page is shown.
    EXPECT_FALSE(view.find(u"doneButton"_qs)->isVisible());
    shot(u"settings-language"_qs);

    ASSERT_TRUE(view.click(u"languageRow_de"_qs));
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::de);
    EXPECT_FALSE(LocalizationManager::shared().defaults().contains(u"didChooseLanguage"_qs));
    EXPECT_TRUE(view.find(u"languageRow_de"_qs)->property("selected").toBool());
    EXPECT_FALSE(view.find(u"languageRow_en"_qs)->property("selected").toBool());
    shot(u"settings-language-german"_qs);
    // Down moves the focus on to the next row, which shows the focus ring, not the selection.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent down(type, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(view.window(), &down);
    }
    const QQuickItem *portuguese = view.find(u"languageRow_pt"_qs);
    ASSERT_TRUE(portuguese->hasActiveFocus());
    EXPECT_TRUE(portuguese->findChild<QQuickItem *>(u"focusRing"_qs)->isVisible());
    EXPECT_FALSE(portuguese->property("selected").toBool());
    shot(u"settings-language-focus"_qs);

    ASSERT_TRUE(view.click(u"backButton"_qs));
    ASSERT_TRUE(settle());
    EXPECT_EQ(depth(), 1);
    // After going back the row shows the newly applied language.
    EXPECT_EQ(view.find(u"languageRow"_qs)->property("value").toString(), u"🇩🇪  Deutsch"_qs);
}

TEST_P(SettingsView, TheLegalPagesArePushedAndShowTheirSections)
{
    struct Case {
        QString link;
        QString title;
        int sections;
        bool firstHasHeading;
    };
    // Privacy, terms and help have 8, 7 and 4 sections, and only help's first section has a
    // heading.
    const Case cases[] = {
        {u"privacyLink"_qs, u"Privacy Policy"_qs, 8, false},
        {u"termsLink"_qs, u"Terms of Service"_qs, 7, false},
        {u"helpLink"_qs, u"Help & Support"_qs, 4, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        ASSERT_TRUE(view.click(revealed(c.link)));
        ASSERT_TRUE(settle());
        EXPECT_EQ(navigationTitle(), c.title);
        QQuickItem *page = view.find(u"legalPageView"_qs);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(view.find(u"updatedLine"_qs)->property("text").toString(),
                  u"Last updated June 18, 2026"_qs);
        // Sections are named from legalSection_0; the last index existing and one past it missing
        // shows the expected count.
        EXPECT_NE(view.find(u"legalSection_%1"_qs.arg(c.sections - 1)), nullptr);
        EXPECT_EQ(view.find(u"legalSection_%1"_qs.arg(c.sections)), nullptr);
        // chopped(4) drops "Link", e.g. giving "legal-privacy".
        shot(u"legal-"_qs + c.link.chopped(4));
        ASSERT_TRUE(view.click(u"backButton"_qs));
        ASSERT_TRUE(settle());
    }
}

TEST_P(SettingsView, AnAddressInALegalPageOpensTheMailClient)
{
    MailClient mail;
    ASSERT_TRUE(view.click(revealed(u"helpLink"_qs)));
    ASSERT_TRUE(settle());
    // Section 3 is the last help section, the one with the address, so it uses styled text while
    // section 0 stays plain.
    auto *body = view.find<QQuickItem>(u"legalBody_3"_qs);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->property("textFormat").toInt(), 4);                         // Text.StyledText
    EXPECT_EQ(view.find(u"legalBody_0"_qs)->property("textFormat").toInt(), 0); // PlainText

    // Return on the focused body opens its link, which the MailClient records.
    body->forceActiveFocus();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(view.window(), &key);
    }

    EXPECT_EQ(mail.opened, QList<QUrl>{QUrl(u"mailto:support@halvex.app"_qs)});
}

TEST_P(SettingsView, EveryRowIsReachedWithTabAndWorkedWithTheKeyboard)
{
    // Each key goes to the window as a press then a release.
    const auto press = [this](Qt::Key key) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier);
            QCoreApplication::sendEvent(view.window(), &event);
        }
    };
    view.window()->requestActivate();
    QStringList reached;
    // Tabs at most 16 times, stopping once the reset button is reached, and records the object
    // name of each item focused on the way.
    for (int step = 0; step < 16 && !reached.contains(u"resetButton"_qs); ++step) {
        press(Qt::Key_Tab);
        if (QQuickItem *focused = view.window()->activeFocusItem())
            reached << focused->objectName();
    }
    for (const QString &name :
         {u"doneButton"_qs, u"languageRow"_qs, u"appearanceMenu"_qs, u"protocolMenu"_qs,
          u"autoReconnectSwitch"_qs, u"launchAtLoginSwitch"_qs, u"privacyLink"_qs, u"termsLink"_qs,
          u"helpLink"_qs, u"resetButton"_qs})
        EXPECT_TRUE(reached.contains(name)) << name.toStdString();
    shot(u"settings-keyboard-focus"_qs);

    // Focus now rests on the reset button, so Return resets the appearance from "light" to "dark".
    settings.setAppearance(u"light"_qs);
    press(Qt::Key_Return);
    EXPECT_EQ(settings.appearance(), u"dark"_qs);

    view.find(u"autoReconnectSwitch"_qs)->forceActiveFocus();
    // Space on the focused switch turns auto-reconnect on.
    press(Qt::Key_Space);
    EXPECT_TRUE(settings.onDemandEnabled());

    view.find(u"helpLink"_qs)->forceActiveFocus();
    // Space on the focused help link pushes the help page, bringing the stack to depth 2.
    press(Qt::Key_Space);
    ASSERT_TRUE(settle());
    EXPECT_EQ(depth(), 2);
}

// Each SettingsView test runs twice, with false for light and true for dark.
INSTANTIATE_TEST_SUITE_P(Appearances, SettingsView, ::testing::Values(false, true));

// The header of a pushed page has the back button on one side and nothing on the other.
class SettingsHeader : public SettingsView {
protected:
    // The title is drawn whole, clear of the back button.
    void expectWholeTitle(const QString &expected) const
    {
        view.render();
        const QQuickItem *title = view.find(u"navigationTitle"_qs);
        const QQuickItem *back = view.find(u"backButton"_qs);
        EXPECT_EQ(title->property("text").toString().toStdString(), expected.toStdString());
        EXPECT_FALSE(title->property("truncated").toBool());
        // The title text is centred in its box, so it starts at half the spare width: a 200-wide
        // box holding 120 of text starts at 40. That point, in scene coordinates, must be at or
        // right of the back button's right edge.
        const qreal drawnLeft = (title->width() - title->property("contentWidth").toReal()) / 2;
        EXPECT_GE(title->mapToScene(QPointF(drawnLeft, 0)).x(),
                  back->mapToScene(QPointF(back->width(), 0)).x());
    }
};

// For each pushed page, each language's translation of its title is set on the page and must be
// drawn whole.
TEST_P(SettingsHeader, PushedPagesShowTheirWholeTitleInEveryLanguage)
{
    const struct {
        QString link;
        QString page;
        QString title;
    } pages[] = {
        {u"languageRow"_qs, u"languageSettingsView"_qs, u"Language"_qs},
        {u"privacyLink"_qs, u"legalPageView"_qs, u"Privacy Policy"_qs},
        {u"termsLink"_qs, u"legalPageView"_qs, u"Terms of Service"_qs},
        {u"helpLink"_qs, u"legalPageView"_qs, u"Help & Support"_qs},
    };
    for (const auto &entry : pages) {
        SCOPED_TRACE(entry.link.toStdString());
        ASSERT_TRUE(view.click(revealed(entry.link)));
        ASSERT_TRUE(settle());
        // The legal pages keep the language they were first made in, and a language change
        // rebuilds the whole window: each language's title is handed to the pushed page.
        QObject *page = view.find<QObject>(entry.page);
        for (const AppLanguage language : AppLanguage::allCases()) {
            SCOPED_TRACE(language.code().toStdString());
            page->setProperty("title", LocalizationManager::translate(entry.title, language));
            expectWholeTitle(LocalizationManager::translate(entry.title, language));
            // Russian gives one saved picture per page.
            if (language == AppLanguage::ru)
                shot(u"settings-header-ru-"_qs + entry.link);
        }
        ASSERT_TRUE(view.click(u"backButton"_qs));
        ASSERT_TRUE(settle());
    }
}

// The header checks run in light appearance only.
INSTANTIATE_TEST_SUITE_P(Light, SettingsHeader, ::testing::Values(false));
