// Signing in from the window: the sign-in screen fades out as it stood when the user signed in,
// while the main content fades in.
#include "ApplicationFixture.h"
#include "support/ShownTexts.h"
#include "support/SteppedAnimations.h"

using SignInFadeTest = ApplicationFixture;

TEST_F(SignInFadeTest, TheSignInScreenFadesOutOnTheCodeStep)
{
    // A first run asks for a language before sign-in can be used, so the language is confirmed
    // only while that is still needed.
    if (LocalizationManager::shared().needsSelection()) {
        ASSERT_TRUE(confirmLanguage());
    }
    const QString window = QStringLiteral("mainWindow");
    const QString address = QStringLiteral("fade@example.org");
    // The console's current size marks where to start looking for the code mailed to this address,
    // so an older code is not picked up.
    const qsizetype seen = console.size();
    ASSERT_TRUE(typeInWindow(window, QStringLiteral("loginEmailField"), address));
    ASSERT_TRUE(clickInWindow(window, QStringLiteral("loginSendButton")));
    const std::optional<QString> code = codeFor(QStringLiteral("sign-in code"), address, seen);
    ASSERT_TRUE(code);
    ASSERT_TRUE(typeInWindow(window, QStringLiteral("loginCodeField"), *code));

    // Animations advance only on step(), so each frame can be inspected in the wait below.
    SteppedAnimations animations;
    int fadingFrames = 0;
    ASSERT_TRUE(clickInWindow(window, QStringLiteral("loginVerifyButton")));
    ASSERT_TRUE(Wait::until([&] {
        animations.step();
        const QQuickItem *signIn = view->find(QStringLiteral("signInContent"));
        // Counts frames after sign-in succeeds while the sign-in screen still shows. In each one,
        // the code step must stay visible and the e-mail row hidden.
        if (signIn && shownOpacity(signIn) > 0 && app->auth().isAuthenticated()) {
            ++fadingFrames;
            EXPECT_GT(shownOpacity(view->find(QStringLiteral("loginCodeStep"))), 0);
            EXPECT_EQ(shownOpacity(view->find(QStringLiteral("loginEmailRow"))), 0)
                << "the e-mail step shows at frame " << fadingFrames;
        }
        // Done once the main content is fully shown and the code step is gone.
        return mainContentOpacity() == 1 && !view->find(QStringLiteral("loginCodeStep"));
    }));
    // More than one such frame shows a real fade rather than a single cut.
    EXPECT_GT(fadingFrames, 1);
}
