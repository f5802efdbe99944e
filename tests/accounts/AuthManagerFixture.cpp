/*
 * Gives each account-manager test an AuthManager wired to the fixture's fakes, with an empty
 * session and every busy or error change logged to events. The static helpers build the user,
 * token, account and device JSON that the fake backend returns. signInByEmail scripts both e-mail
 * endpoints, runs sendCode then verifyCode, and waits for the account refresh that follows. The
 * destructor destroys the manager before draining pending work and clearing the session.
 */
#include "AuthManagerFixture.h"

#include "core/SessionStore.h"

AuthManagerTest::AuthManagerTest()
{
    // Clearing the session first means a token left by an earlier test can't make the new manager
    // start signed in.
    SessionStore::clearSession();
    IdentityServiceOptions options;
    options.apiKey = QStringLiteral("key-1");
    options.appID = QStringLiteral("app-1");
    options.clientID = QStringLiteral("client-1.apps.example");
    options.endpointBase = identity.endpointBase();
    options.tokenEndpoint = identity.tokenEndpoint();
    options.googleAuthorizationEndpoint = identity.googleAuthorizationEndpoint();
    options.googleTokenEndpoint = identity.googleTokenEndpoint();
    identityClient.configure(options);

    AuthManager::Services services;
    services.identity = &identityClient;
    services.google = &google;
    services.apple = &apple;
    // The lambda reads the member each time it runs, so a test can change hostName after
    // construction and the manager sees the new value.
    services.hostName = [this]() -> QCoro::Task<QString> { co_return hostName; };
    auth = std::make_unique<AuthManager>(services);
    auth->setBaseURL(backend.baseUrl());
    auth->setAppAccountToken(installID);

    // With auth as the context object, these connections end when the manager is destroyed; a
    // cleared message is logged as "error:none".
    QObject::connect(auth.get(), &AuthManager::isBusyChanged, auth.get(), [this] {
        events << (auth->isBusy() ? QStringLiteral("busy") : QStringLiteral("idle"));
    });
    QObject::connect(auth.get(), &AuthManager::errorMessageChanged, auth.get(), [this] {
        events << QStringLiteral("error:") + auth->errorMessage().value_or(QStringLiteral("none"));
    });
}

AuthManagerTest::~AuthManagerTest()
{
    // The manager goes first so that coroutines still pending during the drain run without it; the
    // session is cleared last in case they stored anything.
    auth.reset();
    Wait::drain();
    SessionStore::clearSession();
}

QJsonObject AuthManagerTest::userJson(const QString &id, const QString &email)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("email"), email},
            {QStringLiteral("emailVerified"), true},
            {QStringLiteral("displayName"), QStringLiteral("Ann")},
            {QStringLiteral("providers"), QJsonArray{QStringLiteral("email")}}};
}

AuthUserDTO AuthManagerTest::user(const QString &id)
{
    return AuthUserDTO::fromJson(userJson(id));
}

FakeReply AuthManagerTest::tokenReply(const QString &token, const QString &userID)
{
    return FakeReply::json(
        {{QStringLiteral("token"), token}, {QStringLiteral("user"), userJson(userID)}});
}

FakeReply AuthManagerTest::accountReply(const QString &userID)
{
    return FakeReply::json({{QStringLiteral("user"), userJson(userID)}});
}

FakeReply AuthManagerTest::devicesReply(const QStringList &tokens)
{
    QJsonArray devices;
    for (const QString &token : tokens) {
        devices.append(QJsonObject{{QStringLiteral("token"), token},
                                   {QStringLiteral("platform"), QStringLiteral("macOS")},
                                   {QStringLiteral("isCurrent"), token == installID}});
    }
    return FakeReply::json({{QStringLiteral("devices"), devices}});
}

void AuthManagerTest::signInByEmail(const QString &token, const QString &userID)
{
    backend.script(QStringLiteral("POST"), QStringLiteral("/api/auth/email/request"),
                   FakeReply::json({{QStringLiteral("ok"), true}}));
    backend.script(QStringLiteral("POST"), QStringLiteral("/api/auth/email/verify"),
                   tokenReply(token, userID));
    // The count is taken before sign-in, so the wait below needs one new GET /api/account and is
    // not satisfied by an earlier one.
    const int refreshes = backend.count(QStringLiteral("GET"), QStringLiteral("/api/account"));
    run(auth->sendCode(QStringLiteral("ann@example.org")));
    run(auth->verifyCode(QStringLiteral("123456")));
    ASSERT_TRUE(auth->isAuthenticated());
    waitForRequests(QStringLiteral("GET"), QStringLiteral("/api/account"), refreshes + 1);
    Wait::drain();
}

void AuthManagerTest::waitForRequests(const QString &method, const QString &path, int count)
{
    ASSERT_TRUE(Wait::until([&] { return backend.count(method, path) >= count; }))
        << method.toStdString() << " " << path.toStdString();
}
