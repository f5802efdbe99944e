// Walks the application through its screens in both appearances. With HALVEX_SHOT_DIR set, each
// state is saved there as a PNG for review (scripts/screenshots).
#include "ApplicationFixture.h"
#include "support/LanguageScope.h"
#include "support/ShotDirectory.h"

#include <QQuickItem>

using Status = VPNManager::Status;

// The bool parameter picks the appearance: true is dark and false is light. Every shot name ends
// with the matching word, so both runs of a test write separate files.
class ScreensTest : public ApplicationFixture, public testing::WithParamInterface<bool> {
public:
    void SetUp() override
    {
        // A fatal assertion in SetUp stops gtest from running the test body. So if confirming the
        // language fails, the test ends before it walks any screen.
        ApplicationFixture::SetUp();
        app->model().settings()->setAppearance(GetParam() ? QStringLiteral("dark")
                                                          : QStringLiteral("light"));
        if (LocalizationManager::shared().needsSelection()) {
            ASSERT_TRUE(confirmLanguage());
        }
    }

    void shoot(const QString &state)
    {
        // For example, state "main-connected" in the dark run becomes "main-connected-dark". An
        // empty path means no shot directory is set, and then nothing is written.
        const QString path = shotPath(QStringLiteral("%1-%2").arg(
            state, GetParam() ? QStringLiteral("dark") : QStringLiteral("light")));
        if (!path.isEmpty()) {
            EXPECT_TRUE(view->save(path));
        }
    }

    QString offlineNode()
    {
        // This returns the first node in model order whose online flag is false. It returns an
        // empty string when every node is online, which the test later asserts against.
        for (const Node &node : app->model().nodes()) {
            if (!node.online)
                return node.address;
        }
        return {};
    }
};

TEST_P(ScreensTest, SignInSteps)
{
    ASSERT_TRUE(shows(QStringLiteral("loginEmailField")));
    // The email step is shot before an address is typed, and the code step is shot after sending.
    shoot(QStringLiteral("signin-email"));
    ASSERT_TRUE(view->type(view->find(QStringLiteral("loginEmailField")),
                           QStringLiteral("guest@example.com")));
    ASSERT_TRUE(clickWhenShown(QStringLiteral("loginSendButton")));
    ASSERT_TRUE(shows(QStringLiteral("loginCodeField")));
    shoot(QStringLiteral("signin-code"));
}

TEST_P(ScreensTest, MainWindowThroughAConnection)
{
    ASSERT_TRUE(clickWhenShown(QStringLiteral("loginGuestLink")));
    ASSERT_TRUE(shows(QStringLiteral("listCard")));
    // The primer is let through before the first shot, so it does not cover the disconnected main
    // window.
    ASSERT_TRUE(allowThroughPrimer());
    shoot(QStringLiteral("main-disconnected"));

    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    // The shot is taken before reaches() waits, so it captures the state just after the click
    // rather than the connected one.
    shoot(QStringLiteral("main-connecting"));
    ASSERT_TRUE(reaches(Status::connected));
    shoot(QStringLiteral("main-connected"));
    for (const AppLanguage language : {AppLanguage::de, AppLanguage::ja, AppLanguage::ru}) {
        // A QPointer to the old content turns null once that item is destroyed. That is how the
        // wait below knows the content was rebuilt in the new language.
        const QPointer<QQuickItem> before = view->find(QStringLiteral("mainContentView"));
        const LanguageScope scope(language);
        // The window's content is built anew in the language.
        ASSERT_TRUE(Wait::until([&] { return before.isNull(); }));
        ASSERT_TRUE(shows(QStringLiteral("headline")));
        // The headline must match the translation for the current language, not the English text.
        EXPECT_EQ(view->find(QStringLiteral("headline"))->property("text").toString(),
                  LocalizationManager::shared().translate(QStringLiteral("You're Connected.")));
        shoot(QStringLiteral("main-connected-") + language.code());
    }

    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    // The disconnect comes first so that choosing the offline node starts from a stopped tunnel.
    ASSERT_TRUE(reaches(Status::disconnected));
    const QString offline = offlineNode();
    ASSERT_FALSE(offline.isEmpty());
    // Selecting a node that is offline is expected to raise the model's connect error, which the
    // view shows as connectError.
    app->model().selectNode(offline);
    ASSERT_TRUE(Wait::until([&] { return app->model().hasConnectError(); }));
    ASSERT_TRUE(shows(QStringLiteral("connectError")));
    shoot(QStringLiteral("main-error"));
}

// The account screen and its sheets as reached from the main window, for someone who signed in
// with a provider that gave no address and who uses the account on a phone too.
class AccountScreensTest : public ScreensTest {
public:
    void beforeLaunch() override
    {
        // The primer is marked as shown and a provider session is stored before launch, so the app
        // starts signed in and skips both.
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        storeProviderSession(QStringLiteral("apple-shots"));
    }

    void shootSheet(const QString &windowName, const QString &state)
    {
        // The suffix is the same as in shoot, but this saves only the named sheet window rather
        // than the main view.
        shootWindow(windowName,
                    QStringLiteral("%1-%2").arg(state, GetParam() ? QStringLiteral("dark")
                                                                  : QStringLiteral("light")));
    }

    // Opens the account screen's alert with `button`, shoots it and cancels it.
    void shootAlert(const QString &button, const QString &state)
    {
        ASSERT_TRUE(clickInWindow(account, button));
        ASSERT_TRUE(showsIn(account, QStringLiteral("accountAlertConfirm")));
        shootSheet(account, state);
        ASSERT_TRUE(clickInWindow(account, QStringLiteral("accountAlertCancel")));
        // The alert item stays in the sheet after cancelling, so the wait is on its visibility,
        // not on the item being destroyed.
        ASSERT_TRUE(Wait::until([&] {
            return !itemInWindow(account, QStringLiteral("accountAlertConfirm"))->isVisible();
        }));
    }

    const QString account = QStringLiteral("accountSheetWindow");
};

TEST_P(AccountScreensTest, AccountScreenAndItsSheets)
{
    // The backend must have seen this request before another device is linked and the account
    // sheet is opened.
    ASSERT_TRUE(backendSaw(QStringLiteral("POST /api/auth/link 2")));
    linkAnotherDevice(QStringLiteral("PHONE-1"), QStringLiteral("Ann's Phone"));
    ASSERT_TRUE(clickWhenShown(QStringLiteral("accountChip")));
    ASSERT_TRUE(showsIn(account, QStringLiteral("accountDevice1")));

    ASSERT_TRUE(clickInWindow(account, QStringLiteral("accountNameButton")));
    ASSERT_TRUE(opens(QStringLiteral("editNameWindow")));
    ASSERT_TRUE(typeInWindow(QStringLiteral("editNameWindow"), QStringLiteral("editNameInput"),
                             QStringLiteral("Ann Lee")));
    shootSheet(QStringLiteral("editNameWindow"), QStringLiteral("app-account-edit-name"));
    ASSERT_TRUE(
        clickInWindow(QStringLiteral("editNameWindow"), QStringLiteral("editNameSaveButton")));
    ASSERT_TRUE(closes(QStringLiteral("editNameWindow")));
    // The saved name has to reach the account sheet before it is shot, or the shot could show the
    // old name.
    ASSERT_TRUE(Wait::until([&] {
        return textIn(account, QStringLiteral("accountName")) == QStringLiteral("Ann Lee");
    }));
    shootSheet(account, QStringLiteral("app-account-signed-in"));

    ASSERT_TRUE(clickInWindow(account, QStringLiteral("accountAddEmailButton")));
    ASSERT_TRUE(opens(QStringLiteral("addEmailWindow")));
    ASSERT_TRUE(typeInWindow(QStringLiteral("addEmailWindow"), QStringLiteral("addEmailInput"),
                             QStringLiteral("ann@example.org")));
    shootSheet(QStringLiteral("addEmailWindow"), QStringLiteral("app-account-add-email"));
    ASSERT_TRUE(
        clickInWindow(QStringLiteral("addEmailWindow"), QStringLiteral("addEmailSendButton")));
    ASSERT_TRUE(showsIn(QStringLiteral("addEmailWindow"), QStringLiteral("addEmailCodeStep")));
    shootSheet(QStringLiteral("addEmailWindow"), QStringLiteral("app-account-add-email-code"));
    // Cancelling at the code step leaves the account without the typed address.
    ASSERT_TRUE(
        clickInWindow(QStringLiteral("addEmailWindow"), QStringLiteral("sheetCancelButton")));
    ASSERT_TRUE(closes(QStringLiteral("addEmailWindow")));

    QQuickItem *phone = itemInWindow(account, QStringLiteral("accountDevice1"));
    // The remove button is looked up inside that device's row, so the alert is raised for that
    // device alone.
    ASSERT_TRUE(view->click(phone->findChild<QQuickItem *>(QStringLiteral("deviceRemoveButton"))));
    ASSERT_TRUE(showsIn(account, QStringLiteral("accountAlertConfirm")));
    shootSheet(account, QStringLiteral("app-account-remove-device"));
    // Cancelling keeps the device listed and closes the alert before the sign-out and delete
    // alerts are shot.
    ASSERT_TRUE(clickInWindow(account, QStringLiteral("accountAlertCancel")));
    shootAlert(QStringLiteral("accountSignOutButton"), QStringLiteral("app-account-sign-out"));
    shootAlert(QStringLiteral("accountDeleteButton"), QStringLiteral("app-account-delete"));
}

// Both suites run once per appearance, and the name function adds "light" or "dark" to each test's
// name.
INSTANTIATE_TEST_SUITE_P(Appearances, ScreensTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "dark" : "light";
                         });
INSTANTIATE_TEST_SUITE_P(Appearances, AccountScreensTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "dark" : "light";
                         });
