#pragma once

#include "ScriptedBrowser.h"
#include "accounts/AuthManager.h"
#include "accounts/GoogleSignInClient.h"
#include "accounts/IdentityServiceClient.h"
#include "support/FakeBackend.h"
#include "support/FakeIdentityService.h"
#include "support/ManualClock.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

// Sign in with Apple as tests see it: records each request and its delegate, and answers only
// when the test hands the delegate an outcome.
class ScriptedAppleController final : public AppleAuthorizationController {
public:
    void performRequest(const AppleIDRequest &request,
                        QPointer<AppleSignInCoordinator> delegate) override
    {
        requests << request;
        delegates << delegate;
    }

    QList<AppleIDRequest> requests;
    QList<QPointer<AppleSignInCoordinator>> delegates;
};

// An account manager wired to a fake backend, a fake identity service, the real Google client
// with a scripted browser, and a scripted Apple controller; the session store starts empty.
class AuthManagerTest : public ::testing::Test {
protected:
    static inline const QString installID = QStringLiteral("6F1C2A3B-0000-4000-8000-00000000ABCD");

    AuthManagerTest();
    ~AuthManagerTest() override;

    static QJsonObject userJson(const QString &id = QStringLiteral("u-1"),
                                const QString &email = QStringLiteral("ann@example.org"));
    static AuthUserDTO user(const QString &id = QStringLiteral("u-1"));
    static FakeReply tokenReply(const QString &token,
                                const QString &userID = QStringLiteral("u-1"));
    static FakeReply accountReply(const QString &userID);
    static FakeReply devicesReply(const QStringList &tokens);

    // Runs an operation to its end.
    template<typename T> T run(QCoro::Task<T> &&task) { return Wait::result(std::move(task)); }

    // Signs in as `userID` through the e-mail code and waits for the background refresh.
    void signInByEmail(const QString &token = QStringLiteral("tok-1"),
                       const QString &userID = QStringLiteral("u-1"));
    void waitForRequests(const QString &method, const QString &path, int count);

    // Changes of isBusy and errorMessage, in order: "busy", "idle", "error:none", "error:<text>".
    QStringList events;

    FakeBackend backend;
    FakeIdentityService identity;
    ManualClock clock;
    QNetworkAccessManager network;
    IdentityServiceClient identityClient{network, clock};
    ScriptedBrowser browser;
    GoogleSignInClient google{network, clock, browser.opener()};
    ScriptedAppleController apple;
    QString hostName = QStringLiteral("Ann's Laptop");
    std::unique_ptr<AuthManager> auth;
};
