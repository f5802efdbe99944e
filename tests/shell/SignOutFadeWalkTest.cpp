// Leaving the account from the account screen while connected: the main content fades out as it
// stood when the user left, while the tunnel goes down beneath it, and the sign-in screen fades
// in on its first step.
#include "ApplicationFixture.h"
#include "support/ShownTexts.h"
#include "support/SteppedAnimations.h"

using Status = VPNManager::Status;

class SignOutFadeTest : public ApplicationFixture {
public:
    // Signed in under a name, connected, the headline at rest, the account screen open.
    bool connectedWithTheAccountOpen(const QString &address)
    {
        if (LocalizationManager::shared().needsSelection() && !confirmLanguage())
            return false;
        return signInByEmail(mainWindow()->objectName(), address) &&
               Wait::result(app->auth().updateDisplayName(name)) && allowThroughPrimer() &&
               clickWhenShown(QStringLiteral("powerButton")) && reaches(Status::connected) &&
               Wait::until([&] {
                   const QQuickItem *block = view->find(QStringLiteral("statusBlock"));
                   return block && shownTexts(block).contains(translated("You're Connected.")) &&
                          shownTexts(block).size() == 2 && shownOpacity(block) == 1;
               }) &&
               clickWhenShown(QStringLiteral("accountChip")) && opens(accountSheet);
    }

    // The user leaves with `button` and confirms; every frame of the fade is looked at. The tunnel
    // goes down while the fade has only begun.
    void expectTheContentLeavesAsItStood(const QString &button)
    {
        ASSERT_TRUE(clickInWindow(accountSheet, button));
        ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountAlertConfirm")));
        const QPointer<QQuickItem> content = view->find(QStringLiteral("mainContentView"));
        ASSERT_FALSE(content.isNull());
        const QQuickItem *power = view->find(QStringLiteral("powerButton"));
        // What the content shows until the user is signed out: a deletion waits for the backend.
        QStringList stood = shownTexts(content);
        int leavingFrames = 0;

        SteppedAnimations animations;
        ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountAlertConfirm")));
        ASSERT_TRUE(Wait::until([&] {
            if (app->auth().isAuthenticated())
                stood = shownTexts(content);
            else if (content && shownOpacity(content) > 0) {
                ++leavingFrames;
                EXPECT_EQ(shownTexts(content).join(u'|').toStdString(),
                          stood.join(u'|').toStdString())
                    << "at frame " << leavingFrames;
                EXPECT_EQ(power->property("status").toInt(), static_cast<int>(Status::connected))
                    << "at frame " << leavingFrames;
                EXPECT_EQ(shownOpacity(view->find(QStringLiteral("loginCodeStep"))), 0)
                    << "the code step shows at frame " << leavingFrames;
            }
            // Signed out, the fade stands still until the tunnel is down.
            if (app->auth().isAuthenticated() ||
                app->model().displayStatus() == Status::disconnected)
                animations.step();
            return content.isNull() &&
                   shownOpacity(view->find(QStringLiteral("signInContent"))) == 1;
        }));
        EXPECT_TRUE(stood.contains(translated("You're Connected.")))
            << stood.join(u'|').toStdString();
        EXPECT_TRUE(stood.contains(translated("Connected"))) << "the node list's badge";
        EXPECT_TRUE(stood.contains(name)) << "the account chip";
        EXPECT_GT(leavingFrames, 1);
        EXPECT_FALSE(app->model().hasEnteredApp());
    }

    static QString translated(const char *text)
    {
        return LocalizationManager::shared().translate(QString::fromUtf8(text));
    }

    const QString accountSheet = QStringLiteral("accountSheetWindow");
    const QString name = QStringLiteral("Bo Lind");
};

TEST_F(SignOutFadeTest, SigningOutTheContentLeavesAsItStood)
{
    ASSERT_TRUE(connectedWithTheAccountOpen(QStringLiteral("out@example.org")));
    expectTheContentLeavesAsItStood(QStringLiteral("accountSignOutButton"));
}

TEST_F(SignOutFadeTest, DeletingTheAccountTheContentLeavesAsItStood)
{
    ASSERT_TRUE(connectedWithTheAccountOpen(QStringLiteral("gone@example.org")));
    expectTheContentLeavesAsItStood(QStringLiteral("accountDeleteButton"));
}
