// The assembled program worked through its accessible objects alone, as a screen reader or an
// automation tool on the accessibility bus would: first run, guest entry, the primer, connect,
// switch, disconnect, the settings with a change of language, and the account screen with an
// e-mail sign-in. On every screen reached, each control has a name and a role.
#include "ApplicationFixture.h"
#include "support/AccessibleTree.h"
#include "support/LanguageScope.h"

#include <QKeyEvent>
#include <QTest>
#include <gmock/gmock.h>

using Status = VPNManager::Status;

namespace {

const QString chooser = QStringLiteral("languageStartupSheet");
const QString main = QStringLiteral("mainWindow");
const QString primer = QStringLiteral("vpnPrimeSheet");
const QString permission = QStringLiteral("permissionDialog");
const QString settings = QStringLiteral("settingsSheetWindow");
const QString account = QStringLiteral("accountSheetWindow");
const QString signIn = QStringLiteral("signInWindow");

constexpr auto Button = QAccessible::Button;
constexpr auto RadioButton = QAccessible::RadioButton;

QStringList names(const QList<QAccessibleInterface *> &objects)
{
    QStringList found;
    for (QAccessibleInterface *object : objects)
        found.append(object->text(QAccessible::Name));
    return found;
}

} // namespace

class AccessibleApplicationTest : public ApplicationFixture {
public:
    // Made before the program starts, as a screen reader running at login would be.
    AccessibilityScope accessibility;

    // The shown object of `role` named `name` in the window `windowName`, once it shows.
    QAccessibleInterface *await(const QString &windowName, QAccessible::Role role,
                                const QString &name)
    {
        QAccessibleInterface *found = nullptr;
        Wait::until([&] {
            QQuickWindow *window = windowNamed(windowName);
            found = window ? AccessibleTree::find(window, role, name) : nullptr;
            return found != nullptr;
        });
        return found;
    }

    // Runs the Press action of a control once it shows and takes it.
    bool pressIn(const QString &windowName, QAccessible::Role role, const QString &name)
    {
        QAccessibleInterface *control = await(windowName, role, name);
        if (!control || !Wait::until([&] { return !control->state().disabled; }))
            return false;
        return AccessibleTree::press(control);
    }

    // Puts the keyboard into a text field by its SetFocus action and types there.
    bool typeIn(const QString &windowName, const QString &fieldName, const QString &text)
    {
        QAccessibleInterface *field = await(windowName, QAccessible::EditableText, fieldName);
        if (!field || !AccessibleTree::act(field, QAccessibleActionInterface::setFocusAction()))
            return false;
        QQuickWindow *window = windowNamed(windowName);
        window->requestActivate();
        QCoreApplication::processEvents();
        for (const QChar character : text) {
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, 0, Qt::NoModifier, QString(character));
                QCoreApplication::sendEvent(window, &event);
            }
        }
        return true;
    }

    // What an assistive tool could not use in the window, its title included.
    std::string unreachedIn(const QString &windowName)
    {
        // The main content's start-up loads the node list anew: the walk waits until it is over.
        if (windowName == main && view->find(QStringLiteral("mainContentView")) && !startedUp())
            return "the main content's start-up never ended";
        QQuickWindow *window = windowNamed(windowName);
        return window ? AccessibleTree::unreachedByTab(window) : windowName.toStdString();
    }

    std::string faultsIn(const QString &windowName)
    {
        QQuickWindow *window = windowNamed(windowName);
        if (!window)
            return windowName.toStdString() + " not shown";
        QStringList faults = AccessibleTree::faults(window);
        if (window->title().isEmpty())
            faults.append(windowName + QStringLiteral(" has no title"));
        return faults.join(u'\n').toStdString();
    }

    QStringList textsIn(const QString &windowName)
    {
        QQuickWindow *window = windowNamed(windowName);
        return window ? AccessibleTree::texts(window) : QStringList();
    }

    // The names of the checked radio buttons of the window.
    QStringList checkedRadios(const QString &windowName)
    {
        QList<QAccessibleInterface *> checked;
        for (QAccessibleInterface *row :
             AccessibleTree::shown(windowNamed(windowName), RadioButton)) {
            if (row->state().checked)
                checked.append(row);
        }
        return names(checked);
    }

    // Past the language chooser and the sign-in screen as a guest, by accessible actions.
    bool enterByActions()
    {
        if (LocalizationManager::shared().needsSelection() &&
            !pressIn(chooser, Button, QStringLiteral("Continue")))
            return false;
        return pressIn(main, Button, QStringLiteral("Continue without account")) &&
               shows(QStringLiteral("mainContentView")) &&
               Wait::until([&] { return mainContentOpacity() == 1; });
    }

    // The primer offered to a fresh installation, allowed, and the system's question allowed.
    bool allowByActions()
    {
        return pressIn(primer, Button, QStringLiteral("Allow VPN Access")) &&
               Wait::until([&] { return prompt.isAsking(); }) &&
               pressIn(permission, Button, QStringLiteral("Allow")) && closes(primer);
    }

    int consoleLinesWith(const QString &part) const
    {
        return int(std::count_if(console.cbegin(), console.cend(),
                                 [&](const QString &line) { return line.contains(part); }));
    }
};

TEST_F(AccessibleApplicationTest, FirstRunAndGuestEntryWorkByAccessibleActions)
{
    ASSERT_TRUE(opens(chooser));
    EXPECT_EQ(faultsIn(chooser), "");
    EXPECT_EQ(unreachedIn(chooser), "");
    EXPECT_EQ(windowNamed(chooser)->title(), QStringLiteral("Choose Your Language"));

    // The languages are one choice: a single checked radio button, which follows a Press.
    ASSERT_NE(await(chooser, RadioButton, QStringLiteral("English, English")), nullptr);
    EXPECT_EQ(checkedRadios(chooser), QStringList{QStringLiteral("English, English")});
    ASSERT_TRUE(pressIn(chooser, RadioButton, QStringLiteral("Deutsch, German")));
    EXPECT_EQ(checkedRadios(chooser), QStringList{QStringLiteral("Deutsch, German")});
    EXPECT_NE(windowNamed(chooser)->title(), QStringLiteral("Choose Your Language"));
    ASSERT_TRUE(AccessibleTree::act(await(chooser, RadioButton, QStringLiteral("English, English")),
                                    QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(checkedRadios(chooser), QStringList{QStringLiteral("English, English")});
    ASSERT_TRUE(pressIn(chooser, Button, QStringLiteral("Continue")));
    ASSERT_TRUE(closes(chooser));
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::en);

    // The sign-in screen reads out its texts; "Send code" waits for an address.
    QAccessibleInterface *send = await(main, Button, QStringLiteral("Send code"));
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(faultsIn(main), "");
    EXPECT_EQ(unreachedIn(main), "");
    EXPECT_THAT(textsIn(main),
                testing::IsSupersetOf({QStringLiteral("Secure your connection in one tap"),
                                       QStringLiteral("By continuing you agree to our Terms & "
                                                      "Privacy Policy.")}));
    EXPECT_TRUE(send->state().disabled);
    EXPECT_TRUE(AccessibleTree::press(send));
    Wait::drain();
    EXPECT_EQ(consoleLinesWith(QStringLiteral("/api/auth/email/request")), 0);
    EXPECT_FALSE(app->auth().awaitingCode());

    ASSERT_TRUE(pressIn(main, Button, QStringLiteral("Continue without account")));
    ASSERT_TRUE(shows(QStringLiteral("mainContentView")));
    EXPECT_TRUE(app->model().hasEnteredApp());
}

TEST_F(AccessibleApplicationTest, ThePrimerConnectSwitchAndDisconnectWorkByAccessibleActions)
{
    ASSERT_TRUE(enterByActions());
    ASSERT_TRUE(Wait::until([&] { return app->model().nodeGroups().size() > 1; }));

    // The primer reads out its texts, and blocks both buttons while the system asks.
    ASSERT_NE(await(primer, Button, QStringLiteral("Allow VPN Access")), nullptr);
    EXPECT_EQ(faultsIn(primer), "");
    EXPECT_EQ(unreachedIn(primer), "");
    EXPECT_EQ(windowNamed(primer)->title(), QStringLiteral("Allow VPN access"));
    const QStringList primerTexts = textsIn(primer);
    for (const QString &objectName : {QStringLiteral("primerTitle"), QStringLiteral("primerBody"),
                                      QStringLiteral("primerHint")}) {
        EXPECT_TRUE(primerTexts.contains(textIn(primer, objectName))) << objectName.toStdString();
    }
    ASSERT_TRUE(pressIn(primer, Button, QStringLiteral("Allow VPN Access")));
    ASSERT_TRUE(Wait::until([&] { return prompt.isAsking(); }));
    QAccessibleInterface *requesting = await(primer, Button, QStringLiteral("Requesting…"));
    ASSERT_NE(requesting, nullptr);
    EXPECT_TRUE(requesting->state().disabled);
    EXPECT_TRUE(requesting->state().busy);
    QAccessibleInterface *notNow = await(primer, Button, QStringLiteral("Not now"));
    ASSERT_NE(notNow, nullptr);
    EXPECT_TRUE(notNow->state().disabled);
    AccessibleTree::press(notNow);
    EXPECT_TRUE(windowNamed(primer));

    // The system's question: its title is the window's, its message a text.
    ASSERT_TRUE(opens(permission));
    EXPECT_EQ(faultsIn(permission), "");
    EXPECT_EQ(unreachedIn(permission), "");
    EXPECT_EQ(windowNamed(permission)->title(),
              QStringLiteral("\"Halvex VPN\" Would Like to Add VPN Configurations"));
    EXPECT_TRUE(textsIn(permission)
                    .contains(QStringLiteral("All network activity on this computer may be "
                                             "filtered or monitored when using VPN.")));
    ASSERT_TRUE(pressIn(permission, Button, QStringLiteral("Allow")));
    ASSERT_TRUE(closes(primer));

    // The main window: the heading, the list's caption and count, and the power button.
    ASSERT_NE(await(main, QAccessible::Heading, QStringLiteral("Halvex VPN")), nullptr);
    EXPECT_EQ(faultsIn(main), "");
    const QStringList mainTexts = textsIn(main);
    EXPECT_TRUE(mainTexts.contains(textIn(main, QStringLiteral("headerCaption"))));
    EXPECT_TRUE(mainTexts.contains(textIn(main, QStringLiteral("countCaption"))));
    EXPECT_FALSE(textIn(main, QStringLiteral("countCaption")).isEmpty());

    ASSERT_TRUE(pressIn(main, Button, QStringLiteral("Quick Connect")));
    ASSERT_TRUE(reaches(Status::connected));
    const QString first = app->model().activeNode()->address;

    const NodeGroup other = app->model().nodeGroups().at(1);
    ASSERT_TRUE(pressIn(main, QAccessible::TreeItem, other.name));
    ASSERT_TRUE(Wait::until([&] {
        return app->model().activeNode() && app->model().activeNode()->address != first &&
               app->model().displayStatus() == Status::connected;
    }));

    QAccessibleInterface *power = await(main, Button, QStringLiteral("Disconnect"));
    ASSERT_NE(power, nullptr) << textsIn(main).join(u'|').toStdString();
    AccessibleTree::press(power);
    ASSERT_TRUE(reaches(Status::disconnected));
    EXPECT_TRUE(backendSaw(QStringLiteral("POST /api/disconnect 2")));

    // A node that is offline fails to connect; the error under the power button is read out.
    const auto nodes = app->model().nodes();
    const auto offline =
        std::find_if(nodes.cbegin(), nodes.cend(), [](const Node &node) { return !node.online; });
    ASSERT_NE(offline, nodes.cend());
    app->model().selectNode(offline->address);
    ASSERT_TRUE(Wait::until([&] { return app->model().hasConnectError(); }));
    EXPECT_TRUE(Wait::until([&] { return textsIn(main).contains(*app->model().connectError()); }));

    // Tab reaches every control of the main window, down the whole node list and back.
    EXPECT_EQ(unreachedIn(main), "");
}

// Each control of the main window and its sheets does by Press what a click does.
TEST_F(AccessibleApplicationTest, PressRunsTheClickOfEveryKindOfControl)
{
    defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
    ASSERT_TRUE(enterByActions());
    ASSERT_TRUE(Wait::until([&] { return app->model().nodeGroups().size() > 1; }));
    // A country of several nodes, whose row carries an open/close button.
    const auto groups = app->model().nodeGroups();
    const auto several = std::find_if(groups.cbegin(), groups.cend(), [](const NodeGroup &group) {
        return group.nodes.size() > 1;
    });
    ASSERT_NE(several, groups.cend());
    const QString expand = QStringLiteral("Expand ") + several->name;
    const QString collapse = QStringLiteral("Collapse ") + several->name;
    const int nodeLoads = consoleLinesWith(QStringLiteral("GET /api/nodes"));

    struct Case {
        const char *control;
        QString window;
        QAccessible::Role role;
        QString name;
        std::function<bool()> effect;
    };
    const std::vector<Case> cases{
        {"settings button", main, Button, QStringLiteral("Settings"),
         [&] { return opens(settings); }},
        {"settings' Done", settings, Button, QStringLiteral("Done"),
         [&] { return closes(settings); }},
        {"account chip", main, Button, QStringLiteral("Account"), [&] { return opens(account); }},
        {"account's close button", account, Button, QStringLiteral("Close"),
         [&] { return closes(account); }},
        {"a group's open button", main, Button, expand,
         [&] {
             QAccessibleInterface *toggle = await(main, Button, collapse);
             return toggle && toggle->state().expandable && toggle->state().expanded;
         }},
        {"a group's close button", main, Button, collapse,
         [&] {
             QAccessibleInterface *toggle = await(main, Button, expand);
             return toggle && toggle->state().expandable && toggle->state().collapsed &&
                    !toggle->state().expanded;
         }},
        {"the list's refresh", main, Button, QStringLiteral("Refresh"),
         [&] {
             return Wait::until(
                 [&] { return consoleLinesWith(QStringLiteral("GET /api/nodes")) > nodeLoads; });
         }},
    };
    for (const Case &step : cases) {
        SCOPED_TRACE(step.control);
        ASSERT_TRUE(pressIn(step.window, step.role, step.name));
        EXPECT_TRUE(step.effect());
        EXPECT_EQ(faultsIn(main), "");
    }
}

TEST_F(AccessibleApplicationTest, SettingsAndAChangeOfLanguageWorkByAccessibleActions)
{
    defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
    ASSERT_TRUE(enterByActions());
    ASSERT_TRUE(pressIn(main, Button, QStringLiteral("Settings")));
    ASSERT_TRUE(opens(settings));
    EXPECT_EQ(windowNamed(settings)->title(), QStringLiteral("Settings"));
    ASSERT_NE(await(settings, Button, QStringLiteral("Done")), nullptr);
    EXPECT_EQ(faultsIn(settings), "");
    EXPECT_EQ(unreachedIn(settings), "");
    EXPECT_NE(await(settings, QAccessible::ScrollBar, QStringLiteral("Settings")), nullptr);

    // A menu is named by what it sets and describes its value; its items are checked menu items.
    QAccessibleInterface *appearance =
        await(settings, QAccessible::ButtonMenu, QStringLiteral("Appearance"));
    ASSERT_NE(appearance, nullptr);
    app->model().settings()->setAppearance(QStringLiteral("light"));
    EXPECT_EQ(appearance->text(QAccessible::Description), QStringLiteral("Light"));
    ASSERT_TRUE(AccessibleTree::press(appearance));
    QAccessibleInterface *light = await(settings, QAccessible::MenuItem, QStringLiteral("Light"));
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->state().checkable);
    EXPECT_TRUE(light->state().checked);
    ASSERT_TRUE(pressIn(settings, QAccessible::MenuItem, QStringLiteral("Dark")));
    EXPECT_EQ(app->model().settings()->appearance(), QStringLiteral("dark"));
    EXPECT_EQ(appearance->text(QAccessible::Description), QStringLiteral("Dark"));
    EXPECT_NE(await(settings, QAccessible::ButtonMenu, QStringLiteral("Protocol")), nullptr);

    // A switch toggles by Toggle as by Press.
    QAccessibleInterface *reconnect =
        await(settings, QAccessible::CheckBox, QStringLiteral("Auto-Reconnect"));
    ASSERT_NE(reconnect, nullptr);
    const bool onDemand = app->model().settings()->onDemandEnabled();
    ASSERT_TRUE(AccessibleTree::act(reconnect, QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(app->model().settings()->onDemandEnabled(), !onDemand);
    EXPECT_EQ(bool(reconnect->state().checked), !onDemand);
    ASSERT_TRUE(AccessibleTree::press(reconnect));
    EXPECT_EQ(app->model().settings()->onDemandEnabled(), onDemand);

    // The language list: one checked radio button, the interface's language; a Press on
    // another changes the language, and the window and its sheets speak it.
    QAccessibleInterface *language = await(settings, QAccessible::Link, QStringLiteral("Language"));
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(language->text(QAccessible::Description).contains(QStringLiteral("English")));
    ASSERT_TRUE(AccessibleTree::press(language));
    ASSERT_NE(await(settings, RadioButton, QStringLiteral("English, English")), nullptr);
    EXPECT_EQ(faultsIn(settings), "");
    EXPECT_EQ(unreachedIn(settings), "");
    EXPECT_EQ(checkedRadios(settings), QStringList{QStringLiteral("English, English")});
    const LanguageScope english(AppLanguage::en);
    ASSERT_TRUE(pressIn(settings, RadioButton, QStringLiteral("Deutsch, German")));
    ASSERT_EQ(LocalizationManager::shared().language(), AppLanguage::de);
    const QString einstellungen =
        LocalizationManager::translate(QStringLiteral("Settings"), AppLanguage::de);
    ASSERT_NE(einstellungen, QStringLiteral("Settings"));
    // The window is built anew in German, without the sheet.
    ASSERT_TRUE(closes(settings));
    ASSERT_NE(await(main, Button, einstellungen), nullptr);
    EXPECT_EQ(faultsIn(main), "");
    EXPECT_EQ(unreachedIn(main), "");
    ASSERT_TRUE(pressIn(main, Button, einstellungen));
    ASSERT_TRUE(opens(settings));
    EXPECT_EQ(windowNamed(settings)->title(), einstellungen);
}

TEST_F(AccessibleApplicationTest, TheAccountScreenAndAnEmailSignInWorkByAccessibleActions)
{
    defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
    ASSERT_TRUE(enterByActions());
    ASSERT_TRUE(pressIn(main, Button, QStringLiteral("Account")));
    ASSERT_TRUE(opens(account));
    EXPECT_EQ(windowNamed(account)->title(), QStringLiteral("Account"));
    ASSERT_NE(await(account, Button, QStringLiteral("Sign In or Create Account")), nullptr);
    EXPECT_EQ(faultsIn(account), "");
    EXPECT_EQ(unreachedIn(account), "");
    EXPECT_TRUE(textsIn(account).contains(textIn(account, QStringLiteral("accountGuestTitle"))));

    ASSERT_TRUE(pressIn(account, Button, QStringLiteral("Sign In or Create Account")));
    ASSERT_TRUE(opens(signIn));
    ASSERT_NE(await(signIn, Button, QStringLiteral("Send code")), nullptr);
    EXPECT_EQ(faultsIn(signIn), "");
    EXPECT_EQ(unreachedIn(signIn), "");

    // The address typed where the field's SetFocus put the keyboard; the code read from the
    // backend's console, as a person reads it from the mail.
    const QString address = QStringLiteral("reader@example.org");
    const qsizetype seen = console.size();
    ASSERT_TRUE(typeIn(signIn, QStringLiteral("Email"), address));
    ASSERT_TRUE(pressIn(signIn, Button, QStringLiteral("Send code")));
    const std::optional<QString> code = codeFor(QStringLiteral("sign-in code"), address, seen);
    ASSERT_TRUE(code.has_value());
    QAccessibleInterface *verify = await(signIn, Button, QStringLiteral("Verify & Sign In"));
    ASSERT_NE(verify, nullptr);
    EXPECT_TRUE(verify->state().disabled);
    EXPECT_EQ(faultsIn(signIn), "");
    EXPECT_EQ(unreachedIn(signIn), "");
    ASSERT_TRUE(typeIn(signIn, QStringLiteral("6-digit code"), *code));
    ASSERT_TRUE(pressIn(signIn, Button, QStringLiteral("Verify & Sign In")));
    ASSERT_TRUE(Wait::until([&] { return app->auth().isAuthenticated(); }));
    ASSERT_TRUE(closes(signIn));

    // Signed in, the account screen names the user, the address and the devices.
    ASSERT_NE(await(account, Button, QStringLiteral("Sign Out")), nullptr);
    EXPECT_EQ(faultsIn(account), "");
    EXPECT_EQ(unreachedIn(account), "");
    EXPECT_TRUE(textsIn(account).contains(address));
}

// Assistive tools hear only what is shown: the program's windows are the shown ones, not the
// system's question before it is asked nor the tray's panel once closed, and of all the
// program's objects one has the focus, also where a scrolling page holds the focused control.
TEST_F(AccessibleApplicationTest, AssistiveToolsHearOnlyShownWindowsAndOneFocus)
{
    defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
    ASSERT_TRUE(enterByActions());
    // The list is in first: the open panel would grow with it.
    ASSERT_TRUE(startedUp());
    const QString panel = QStringLiteral("menuBarPanel");
    app->menuBarExtra()->togglePanel();
    ASSERT_TRUE(opens(panel));
    QQuickWindow *panelWindow = windowNamed(panel);
    panelWindow->requestActivate();
    ASSERT_TRUE(Wait::until([&] { return panelWindow->isActive(); }));
    for (int key = 0; key < 4; ++key)
        QTest::keyClick(panelWindow, Qt::Key_Tab);
    ASSERT_NE(panelWindow->activeFocusItem(), nullptr);
    app->menuBarExtra()->togglePanel();
    ASSERT_TRUE(closes(panel));

    ASSERT_TRUE(pressIn(main, Button, QStringLiteral("Settings")));
    ASSERT_TRUE(opens(settings));
    QQuickWindow *settingsWindow = windowNamed(settings);
    settingsWindow->requestActivate();
    ASSERT_TRUE(Wait::until([&] { return settingsWindow->isActive(); }));
    for (int key = 0; key < 4; ++key)
        QTest::keyClick(settingsWindow, Qt::Key_Tab);

    QAccessibleInterface *program = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(program, nullptr);
    QStringList notShown;
    QStringList focused;
    for (int index = 0; index < program->childCount(); ++index) {
        QAccessibleInterface *window = program->child(index);
        if (!window->window()->isVisible())
            notShown.append(window->text(QAccessible::Name));
        for (QAccessibleInterface *object : AccessibleTree::walk(window->window())) {
            if (object->state().focused)
                focused.append(AccessibleTree::describe(object));
        }
    }
    EXPECT_THAT(notShown, testing::IsEmpty());
    EXPECT_EQ(focused.size(), 1) << focused.join(u'\n').toStdString();
    QAccessibleInterface *closedPanel = QAccessible::queryAccessibleInterface(panelWindow);
    EXPECT_EQ(closedPanel->focusChild(), nullptr);
    EXPECT_EQ(closedPanel->childCount(), 0);
    EXPECT_TRUE(closedPanel->text(QAccessible::Name).isEmpty());
}
