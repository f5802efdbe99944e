// The sign-in screen, the account screen and its e-mail sheet as assistive tools see them: every
// control named with a role, its states, its Press doing what a click does, and the texts read
// out as static texts.
#include "AccountFixture.h"
#include "core/AccessibleItems.h"
#include "core/SymbolIcons.h"
#include "support/AccessibleTree.h"
#include "support/ViewHarness.h"

#include <QCoroQml>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gmock/gmock.h>

namespace {

// Short name for the role that most of the lookups below search for.
constexpr auto Button = QAccessible::Button;

} // namespace

// Ties the account world built by AccountTest to one QML engine and view. Each test loads a screen
// and then drives it mostly through the accessibility tree, the way a screen reader would.
class AccessibleAccountsTest : public AccountTest {
protected:
    AccessibleAccountsTest()
    {
        // All of this must be installed before view.load runs in a test body, because loading
        // resolves its imports and icons against this engine.
        QCoro::Qml::registerTypes();
        engine.addImportPath(u"qrc:/"_qs);
        SymbolIcons::install(engine);
        AccessibleItems::install();
    }

    ~AccessibleAccountsTest() override
    {
        // Runs after the test body, so any QML warning collected during the test fails it, with
        // all warnings listed one per line.
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    QQuickItem *loadLogin(bool asSheet)
    {
        // The sheet form loads at a small window size and the full screen at a wide one. Both are
        // given the auth and model objects that the fixture owns.
        return view.load(QUrl(u"qrc:/Halvex/Accounts/LoginView.qml"_qs),
                         {{u"auth"_qs, QVariant::fromValue(auth.get())},
                          {u"model"_qs, QVariant::fromValue(&model())},
                          {u"asSheet"_qs, asSheet}},
                         asSheet ? QSize(460, 620) : QSize(1040, 660));
    }

    QQuickItem *loadAccount()
    {
        // The account screen has no sheet flag and always loads at the sheet size.
        return view.load(QUrl(u"qrc:/Halvex/Accounts/AccountView.qml"_qs),
                         {{u"auth"_qs, QVariant::fromValue(auth.get())},
                          {u"model"_qs, QVariant::fromValue(&model())}},
                         QSize(460, 620));
    }

    // The shown object of `role` named `name` in `window` (the view's own by default), once it
    // shows.
    QAccessibleInterface *await(QAccessible::Role role, const QString &name,
                                QWindow *window = nullptr)
    {
        // Wait::until repeats the search, so a control that appears only after a reply or a state
        // change is still found. When the wait runs out, found holds the last failed search, null,
        // and callers assert on that.
        QAccessibleInterface *found = nullptr;
        Wait::until([&] {
            found = AccessibleTree::find(window ? window : view.window(), role, name);
            return found != nullptr;
        });
        return found;
    }

    // The window of an open sheet of the account screen, or null.
    QQuickWindow *sheet(const QString &loader) const
    {
        // A loader's item is the sheet's window once it has loaded. A missing loader or an empty
        // item gives null, which lets Wait::until poll for both opening and closing.
        const QObject *found = view.find<QObject>(loader);
        return found ? found->property("item").value<QQuickWindow *>() : nullptr;
    }

    // Made before the screens, as a screen reader running at login would be.
    AccessibilityScope accessibility;
    // Members are built in declaration order, so the collector exists before the engine and
    // catches warnings from the very first load.
    MessageCollector messages;
    QQmlEngine engine;
    // The view borrows the engine, so it is declared after it and destroyed before it.
    ViewHarness view{engine};
};

TEST_F(AccessibleAccountsTest, TheSignInScreenReadsOutItsTextsAndTheStatesOfItsButtons)
{
    // Each report is compared with the empty string, so a failure prints every fault it lists.
    ASSERT_NE(loadLogin(false), nullptr);
    EXPECT_EQ(AccessibleTree::faultReport(view.window()), "");
    EXPECT_EQ(AccessibleTree::unreachedByTab(view.window()), "");
    // IsSupersetOf lets the screen read out more texts than the three checked here.
    EXPECT_THAT(
        AccessibleTree::texts(view.window()),
        testing::IsSupersetOf({u"Halvex VPN"_qs, u"Secure your connection in one tap"_qs,
                               u"By continuing you agree to our Terms & Privacy Policy."_qs}));

    // Without an address "Send code" is disabled, and its Press sends nothing.
    QAccessibleInterface *send = await(Button, u"Send code"_qs);
    ASSERT_NE(send, nullptr);
    EXPECT_TRUE(send->state().disabled);
    EXPECT_TRUE(AccessibleTree::press(send));
    // Draining the event loop before checking gives the press every chance to act, so an idle auth
    // and an empty request list show it did nothing.
    Wait::drain();
    EXPECT_FALSE(auth->isBusy());
    EXPECT_TRUE(backend.requests().isEmpty());

    // While the code is on its way, the button is busy and takes no second Press.
    backend.script(u"POST"_qs, u"/api/auth/email/request"_qs,
                   FakeReply::json({{"ok", true}}).held());
    // Typing an address enables the button. The reply scripted just above is held, so the request
    // stays pending until releaseRequest.
    ASSERT_TRUE(view.type(view.find(u"loginEmailField"_qs), u"ann@example.org"_qs));
    EXPECT_FALSE(send->state().disabled);
    EXPECT_FALSE(send->state().busy);
    ASSERT_TRUE(AccessibleTree::press(send));
    // Waiting until one request is held proves the press sent it before the busy state is checked.
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(send->state().busy);
    EXPECT_TRUE(send->state().disabled);
    // This press lands while the button is busy. The count of one taken after the release is what
    // shows it was dropped.
    AccessibleTree::press(send);
    releaseRequest();
    EXPECT_EQ(backend.requests().size(), 1);

    // The code step: its field is named, and "Verify & Sign In" waits for a code.
    ASSERT_NE(await(QAccessible::EditableText, u"6-digit code"_qs), nullptr);
    // The code step replaces the address step only after the held reply is released, and await
    // covers that delay.
    QAccessibleInterface *verify = await(Button, u"Verify & Sign In"_qs);
    ASSERT_NE(verify, nullptr);
    EXPECT_TRUE(verify->state().disabled);
    EXPECT_TRUE(AccessibleTree::texts(view.window()).contains(u"Enter the code we emailed you"_qs));
    ASSERT_TRUE(AccessibleTree::press(await(Button, u"Use a different email"_qs)));
    // Going back leaves the code step, so auth is no longer waiting for a code.
    EXPECT_FALSE(auth->awaitingCode());

    ASSERT_TRUE(AccessibleTree::press(await(Button, u"Continue without account"_qs)));
    // Only the full screen, not the sheet, offers guest entry; pressing it marks the model as
    // having entered the app.
    EXPECT_TRUE(model().hasEnteredApp());
}

TEST_F(AccessibleAccountsTest, TheSignInSheetsCloseButtonAsksToClose)
{
    // As a sheet, the screen has no guest button. Its Close does not close anything itself; it
    // only emits dismissRequested for its host.
    QQuickItem *root = loadLogin(true);
    ASSERT_NE(root, nullptr);
    QSignalSpy dismissals(root, SIGNAL(dismissRequested()));
    EXPECT_EQ(AccessibleTree::find(view.window(), Button, u"Continue without account"_qs), nullptr);
    ASSERT_TRUE(AccessibleTree::press(await(Button, u"Close"_qs)));
    EXPECT_EQ(dismissals.count(), 1);
}

TEST_F(AccessibleAccountsTest, EveryControlOfTheAccountScreenDoesByPressWhatAClickDoes)
{
    // The account and device replies are scripted before the load, because the screen fetches both
    // as it appears.
    signInByEmail();
    backend.script(u"GET"_qs, accountPath, accountReply(u"u-1"_qs));
    backend.script(u"GET"_qs, devicesPath, threeDevicesReply());
    QQuickItem *root = loadAccount();
    ASSERT_NE(root, nullptr);
    QSignalSpy dismissals(root, SIGNAL(dismissRequested()));
    // The phone row's remove button appearing means the device list has arrived and its rows are
    // built.
    ASSERT_NE(await(Button, u"Remove Ann's iPhone"_qs), nullptr);
    EXPECT_EQ(AccessibleTree::faultReport(view.window()), "");
    EXPECT_EQ(AccessibleTree::unreachedByTab(view.window()), "");
    EXPECT_THAT(AccessibleTree::texts(view.window()),
                testing::IsSupersetOf(
                    {u"ann@example.org"_qs, u"Devices"_qs, u"This device"_qs, u"Ann's iPhone"_qs}));

    // The name opens its sheet, and says so.
    const QString nameButton =
        QAccessible::queryAccessibleInterface(view.find(u"accountNameButton"_qs))
            ->text(QAccessible::Name);
    // The name button's accessible name begins with the action and continues with the current
    // name. The whole name is therefore read from the item and used below as the control to press.
    EXPECT_TRUE(nameButton.startsWith(u"Edit Name, "_qs)) << nameButton.toStdString();

    // An alert counts as shown once its title is read out and a Cancel button exists.
    const auto alertShows = [&](const QString &title) {
        return Wait::until([&] {
            return AccessibleTree::texts(view.window()).contains(title) &&
                   AccessibleTree::find(view.window(), Button, u"Cancel"_qs);
        });
    };
    // Cancel must also hide the alert's title item, so the next case starts with no alert open.
    const auto cancelAlert = [&] {
        return AccessibleTree::press(await(Button, u"Cancel"_qs)) &&
               Wait::until([&] { return !view.find(u"accountAlertTitle"_qs)->isVisible(); });
    };
    // Each case pairs a press with the effect it must have and with a way back to the plain
    // screen.
    struct Case {
        QString control;
        std::function<bool()> effect;
        std::function<bool()> undo;
    };
    // Close runs last because it dismisses the screen, so its undo has nothing to restore.
    const std::vector<Case> cases{
        {u"Sign Out"_qs, [&] { return alertShows(u"Sign out?"_qs); }, cancelAlert},
        {u"Delete Account"_qs, [&] { return alertShows(u"Delete account?"_qs); }, cancelAlert},
        {u"Remove Ann's iPhone"_qs, [&] { return alertShows(u"Remove device?"_qs); }, cancelAlert},
        {nameButton, [&] { return Wait::until([&] { return sheet(u"editNameSheetLoader"_qs); }); },
         [&] {
             // This Cancel lives in the name sheet's own window, so the search is pointed there.
             // The sheet counts as closed once its loader holds no window.
             return AccessibleTree::press(
                        await(Button, u"Cancel"_qs, sheet(u"editNameSheetLoader"_qs))) &&
                    Wait::until([&] { return !sheet(u"editNameSheetLoader"_qs); });
         }},
        {u"Close"_qs, [&] { return dismissals.count() == 1; }, [] { return true; }},
    };
    // Every control is pressed through its accessible interface, never clicked, so each case
    // passes only if Press has the effect a click would.
    for (const Case &step : cases) {
        // Any failing assertion in this iteration is labelled with the control being pressed.
        SCOPED_TRACE(step.control.toStdString());
        QAccessibleInterface *control = await(Button, step.control);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(AccessibleTree::press(control));
        EXPECT_TRUE(step.effect());
        EXPECT_TRUE(step.undo());
    }
}

TEST_F(AccessibleAccountsTest, AGuestHearsWhatAnAccountOffersAndOpensTheSignInSheet)
{
    // With no sign-in, the account screen shows its guest form.
    ASSERT_NE(loadAccount(), nullptr);
    QAccessibleInterface *signIn = await(Button, u"Sign In or Create Account"_qs);
    ASSERT_NE(signIn, nullptr);
    // The guest message is taken from its own item's text rather than written out, so the check
    // holds whatever the text says, as long as it is read out.
    EXPECT_THAT(
        AccessibleTree::texts(view.window()),
        testing::IsSupersetOf({u"You're using Halvex VPN as a guest"_qs,
                               view.find(u"accountGuestMessage"_qs)->property("text").toString()}));
    ASSERT_TRUE(AccessibleTree::press(signIn));
    // The sign-in sheet opens in a window of its own, so await and faultReport are pointed at that
    // window.
    ASSERT_TRUE(Wait::until([&] { return sheet(u"signInSheetLoader"_qs); }));
    QQuickWindow *window = sheet(u"signInSheetLoader"_qs);
    ASSERT_NE(await(Button, u"Send code"_qs, window), nullptr);
    EXPECT_EQ(AccessibleTree::faultReport(window), "");
}

// The e-mail sheet names its fields by what they take, not by their sample placeholders, and
// reads out its texts, a wrong code's error among them.
TEST_F(AccessibleAccountsTest, TheEmailSheetNamesItsFieldsAndReadsOutAWrongCode)
{
    // The account reply carries this user instead of accountReply's, and with this user the screen
    // offers Add email, which the test presses next.
    QJsonObject synthetic = userJson(u"u-1"_qs, u"x7@users.halvex.invalid"_qs);
    signInByEmail();
    backend.script(u"GET"_qs, accountPath, userReply(synthetic));
    backend.script(u"GET"_qs, devicesPath, devicesReply({}));
    ASSERT_NE(loadAccount(), nullptr);
    ASSERT_TRUE(AccessibleTree::press(await(Button, u"Add email"_qs)));
    ASSERT_TRUE(Wait::until([&] { return sheet(u"addEmailSheetLoader"_qs); }));
    QQuickWindow *window = sheet(u"addEmailSheetLoader"_qs);
    EXPECT_EQ(window->title(), u"Add Email"_qs);
    // The field is found by the name Email, not by the sample address shown as its placeholder.
    ASSERT_NE(await(QAccessible::EditableText, u"Email"_qs, window), nullptr);
    EXPECT_EQ(AccessibleTree::faultReport(window), "");
    EXPECT_EQ(AccessibleTree::unreachedByTab(window), "");

    // This attach request is answered at once, not held, so the code step follows the press
    // directly.
    backend.script(u"POST"_qs, attachRequestPath, FakeReply::json({{"ok", true}}));
    ASSERT_TRUE(
        view.type(window->findChild<QQuickItem *>(u"addEmailInput"_qs), u"bea@example.org"_qs));
    ASSERT_TRUE(AccessibleTree::press(await(Button, u"Send code"_qs, window)));
    // The code field appearing shows the reply was handled. The prompt then names the address
    // typed above.
    QAccessibleInterface *code = await(QAccessible::EditableText, u"6-digit code"_qs, window);
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(AccessibleTree::texts(window).contains(
        u"Enter the 6-digit code we sent to bea@example.org."_qs));

    // A 400 reply carrying a message makes the sheet show that message as its error.
    backend.script(u"POST"_qs, attachVerifyPath,
                   FakeReply::error(400, u"Invalid or expired code."_qs));
    ASSERT_TRUE(view.type(window->findChild<QQuickItem *>(u"addEmailCodeInput"_qs), u"0000"_qs));
    ASSERT_TRUE(AccessibleTree::press(await(Button, u"Verify & add"_qs, window)));
    // The error must be read out as a static text, and the fault report after it checks that the
    // error label broke no accessibility rule.
    ASSERT_TRUE(Wait::until(
        [&] { return AccessibleTree::texts(window).contains(u"Invalid or expired code."_qs); }));
    EXPECT_EQ(AccessibleTree::faultReport(window), "");
}
