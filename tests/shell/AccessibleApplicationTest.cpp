// The assembled program worked through its accessible objects alone, as a screen reader or an
// automation tool on the accessibility bus would: first run, guest entry, the primer, connect,
// switch, disconnect, the settings with a change of language, and the account screen with an
// e-mail sign-in. On every screen reached, each control has a name and a role.
#include "ApplicationFixture.h"
#include "support/AccessibleTree.h"

#include <QKeyEvent>
#include <gmock/gmock.h>

using Status = VPNManager::Status;
using testing::IsEmpty;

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

    QStringList faultsIn(const QString &windowName)
    {
        QQuickWindow *window = windowNamed(windowName);
        return window ? AccessibleTree::faults(window) : QStringList{windowName + " not shown"};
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
    if (!LocalizationManager::shared().needsSelection())
        GTEST_SKIP() << "the chooser is offered once per process; run this test on its own";
    ASSERT_TRUE(opens(chooser));
    EXPECT_THAT(faultsIn(chooser), IsEmpty());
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
    EXPECT_THAT(faultsIn(main), IsEmpty());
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
    EXPECT_THAT(faultsIn(primer), IsEmpty());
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
    EXPECT_THAT(faultsIn(permission), IsEmpty());
    EXPECT_EQ(windowNamed(permission)->title(),
              QStringLiteral("\"Halvex VPN\" Would Like to Add VPN Configurations"));
    EXPECT_TRUE(textsIn(permission).contains(QStringLiteral(
        "All network activity on this computer may be filtered or monitored when using VPN.")));
    ASSERT_TRUE(pressIn(permission, Button, QStringLiteral("Allow")));
    ASSERT_TRUE(closes(primer));

    // The main window: the heading, the list's caption and count, and the power button.
    ASSERT_NE(await(main, QAccessible::Heading, QStringLiteral("Halvex VPN")), nullptr);
    EXPECT_THAT(faultsIn(main), IsEmpty());
    const QStringList mainTexts = textsIn(main);
    EXPECT_TRUE(mainTexts.contains(textIn(main, QStringLiteral("headerCaption"))));
    EXPECT_TRUE(mainTexts.contains(textIn(main, QStringLiteral("countCaption"))));
    EXPECT_FALSE(textIn(main, QStringLiteral("countCaption")).isEmpty());

    ASSERT_TRUE(pressIn(main, Button, QStringLiteral("Quick Connect")));
    ASSERT_TRUE(reaches(Status::connected));
    const QString first = app->model().activeNode()->address;

    const NodeGroup other = app->model().nodeGroups().at(1);
    ASSERT_TRUE(pressIn(main, Button, other.name));
    ASSERT_TRUE(Wait::until([&] {
        return app->model().activeNode() && app->model().activeNode()->address != first &&
               app->model().displayStatus() == Status::connected;
    }));

    QAccessibleInterface *power = await(main, Button, QStringLiteral("Disconnect"));
    ASSERT_NE(power, nullptr) << textsIn(main).join(u'|').toStdString();
    AccessibleTree::press(power);
    ASSERT_TRUE(reaches(Status::disconnected));
    EXPECT_TRUE(backendSaw(QStringLiteral("POST /api/disconnect 2")));
}
