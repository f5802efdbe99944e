#include "accounts/RootViewServices.h"

#include "accounts/AuthManager.h"
#include "accounts/GoogleSignInClient.h"
#include "accounts/IdentityServiceClient.h"
#include "core/SessionStore.h"
#include "platform/BundleInfo.h"
#include "support/FakeBackend.h"
#include "support/TestSupport.h"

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
        bundle =
            std::make_unique<BundleInfo>(QJsonObject{{QStringLiteral("NodixServerURL"), text}});
        BundleInfo::setMain(bundle.get());
    }

    std::unique_ptr<BundleInfo> bundle;
    QNetworkAccessManager network;
    IdentityServiceClient identity{network};
    GoogleSignInClient google{network};
    AuthManager auth{AuthManager::Services{&identity, &google, nullptr,
                                           []() -> QCoro::Task<QString> { co_return QString(); }}};
};

} // namespace

TEST_F(RootViewServicesTest, StartUpWiresTheManagerAndRestoresTheSession)
{
    FakeBackend backend;
    useServerURL(QStringLiteral(" \t") + backend.baseUrlText() + QStringLiteral("\t "));
    SessionStore::saveToken(QStringLiteral("saved"));
    int resets = 0;
    RootViewServices services(auth, [&] { ++resets; });

    services.startUp();

    EXPECT_EQ(auth.baseURL(), backend.baseUrl());
    EXPECT_EQ(auth.appAccountToken(), SessionStore::appAccountTokenText());
    EXPECT_TRUE(auth.isAuthenticated());
    EXPECT_EQ(auth.token(), QStringLiteral("saved"));
    ASSERT_TRUE(Wait::until(
        [&] { return backend.count(QStringLiteral("GET"), QStringLiteral("/api/account")) == 1; }));

    auth.signOut();
    EXPECT_EQ(resets, 1);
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
    auth.signOut();
    EXPECT_EQ(resets, 1);
}
