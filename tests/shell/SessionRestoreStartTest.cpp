// The saved session is read from the keychain at start without holding up the window: the
// Secret Service may first have to be started by the bus, or may not answer at all.
#include "ApplicationFixture.h"
#include "support/HeldKeychain.h"

class SessionRestoreStartTest : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        storeProviderSession(QStringLiteral("apple-slow-keyring"));
        keychain.emplace();
    }

    void TearDown() override
    {
        ApplicationFixture::TearDown();
        keychain.reset();
    }

    std::optional<HeldKeychain> keychain;
};

// The window was exposed in SetUp while the keychain held its answer.
TEST_F(SessionRestoreStartTest, TheWindowAndItsStartUpGoOnUntilTheKeychainAnswers)
{
    ASSERT_TRUE(Wait::until([&] { return keychain->waitingReads() == 1; }));
    EXPECT_FALSE(app->auth().isAuthenticated());
    // The main content has run its start-up, the node list loaded, with no answer yet.
    ASSERT_TRUE(startedUp());
    EXPECT_TRUE(app->model().hasLoadedNodes());
    EXPECT_EQ(keychain->waitingReads(), 1);
    EXPECT_FALSE(app->auth().isAuthenticated());

    keychain->release();
    ASSERT_TRUE(Wait::until([&] { return app->auth().isAuthenticated(); }));
    EXPECT_TRUE(app->auth().currentUser().has_value());
    EXPECT_TRUE(app->auth().token().has_value());
}
