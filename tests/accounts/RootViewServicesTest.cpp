/*
 * Tests how RootViewServices starts an AuthManager. startUp takes the server URL from the main
 * BundleInfo, hands the app account token to the manager, restores a saved session read off the
 * main thread, and installs a reset hook that runs on sign-out. The fixture builds the network
 * clients and the manager itself. Its destructor unregisters the bundle and clears the stored
 * session, so no test sees another's state.
 */
#include "accounts/RootViewServices.h"

#include "accounts/AuthManager.h"
#include "accounts/GoogleSignInClient.h"
#include "accounts/IdentityServiceClient.h"
#include "core/SessionStore.h"
#include "platform/BundleInfo.h"
#include "support/FakeBackend.h"
#include "support/TestSupport.h"

#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

class RootViewServicesTest : public ::testing::Test {
protected:
    ~RootViewServicesTest() override
    {
        BundleInfo::setMain(nullptr);
        SessionStore::clearSession();
    }

    void useServerURL(const QString &text)
    {
        // The bundle lives in the fixture until the destructor unregisters it with
        // setMain(nullptr).
        bundle =
            std::make_unique<BundleInfo>(QJsonObject{{QStringLiteral("NodixServerURL"), text}});
        BundleInfo::setMain(bundle.get());
    }

    std::unique_ptr<BundleInfo> bundle;
    QNetworkAccessManager network;
    // Member order matters: network is constructed before the clients built from it and destroyed
    // after them.
    IdentityServiceClient identity{network};
    GoogleSignInClient google{network};
    AuthManager auth{AuthManager::Services{&identity, &google, nullptr,
                                           []() -> QCoro::Task<QString> { co_return QString(); }}};
};

} // namespace

TEST_F(RootViewServicesTest, StartUpWiresTheManagerAndRestoresTheSession)
{
    FakeBackend backend;
    // The URL is padded with spaces and tabs; the base URL check below shows that startUp trims
    // them.
    useServerURL(QStringLiteral(" \t") + backend.baseUrlText() + QStringLiteral("\t "));
    SessionStore::saveToken(QStringLiteral("saved"));
    int resets = 0;
    // The hook counts resets so the sign-out at the end can prove it ran exactly once.
    RootViewServices services(auth, [&] { ++resets; });

    services.startUp();

    EXPECT_EQ(auth.baseURL(), backend.baseUrl());
    EXPECT_EQ(auth.appAccountToken(), SessionStore::appAccountTokenText());
    // The keychain is read off the main thread: the session comes a little later.
    ASSERT_TRUE(Wait::until([&] { return auth.isAuthenticated(); }));
    EXPECT_EQ(auth.token(), QStringLiteral("saved"));
    ASSERT_TRUE(Wait::until(
        [&] { return backend.count(QStringLiteral("GET"), QStringLiteral("/api/account")) == 1; }));

    auth.signOut();
    EXPECT_EQ(resets, 1);
}

// A read of the keychain that ends after the user signed out must not sign the user back in.
TEST_F(RootViewServicesTest, ASignOutBeforeTheSavedSessionIsReadWins)
{
    SessionStore::saveToken(QStringLiteral("saved"));
    // The hook is empty because only the session outcome matters here.
    RootViewServices services(auth, {});

    services.startUp();
    auth.signOut();
    // The read has ended on its worker thread and its outcome has come back.
    ASSERT_TRUE(
        Wait::until([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
    // Wait::drain runs what the finished read posted back, so it happens before the checks below.
    Wait::drain();

    EXPECT_FALSE(auth.isAuthenticated());
    EXPECT_FALSE(auth.token().has_value());
}

TEST_F(RootViewServicesTest, UnusableServerTextLeavesNoBaseURL)
{
    useServerURL(QStringLiteral("not a url"));
    RootViewServices services(auth, {});

    services.startUp();

    EXPECT_FALSE(auth.baseURL().has_value());
    EXPECT_FALSE(auth.isAuthenticated());
}

TEST_F(RootViewServicesTest, TheHookOutlivesTheRootView)
{
    int resets = 0;
    {
        RootViewServices services(auth, [&] { ++resets; });
        services.startUp();
    }
    // The services are gone here, yet sign-out still calls their hook, so the manager keeps the
    // hook past the RootViewServices that installed it.
    auth.signOut();
    EXPECT_EQ(resets, 1);
}
