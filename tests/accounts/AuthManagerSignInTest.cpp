/*
 * Tests the email-code sign-in flow of AuthManager on the AuthManagerTest fixture, whose fake
 * backend replays scripted replies and records each request. The fixture's events list is read
 * here as "busy", then "error:<text>" or "error:none", then "idle". Each test scripts replies,
 * drives one call through run or Wait, and then checks the published state, the recorded requests
 * and what SessionStore and UserDefaults hold. The calls go in the order sendCode then verifyCode,
 * with restoreSession and signOut covering saved sessions and userMessage turning thrown errors
 * into shown text.
 */
#include "AuthManagerFixture.h"
#include "core/Errors.h"
#include "core/SessionStore.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

namespace {

// Scripts and request lookups match on method and exact path, so these strings must equal the
// paths AuthManager posts to.
const QString emailRequest = QStringLiteral("/api/auth/email/request");
const QString emailVerify = QStringLiteral("/api/auth/email/verify");

// Sorts the names so that the comparison with a literal sorted list holds whatever order keys()
// returns them in.
QStringList keys(const QJsonObject &object)
{
    QStringList names = object.keys();
    names.sort();
    return names;
}

} // namespace

// A token and user are saved before construction, yet every property reads empty, so the
// constructor must not load the stores; only restoreSession does that.
TEST_F(AuthManagerTest, StartsEmptyWithoutReadingTheStores)
{
    SessionStore::saveToken(QStringLiteral("saved"));
    SessionStore::saveUser(user());
    AuthManager fresh(AuthManager::Services{&identityClient, &google, &apple, {}});

    EXPECT_FALSE(fresh.isAuthenticated());
    EXPECT_FALSE(fresh.currentUser().has_value());
    EXPECT_FALSE(fresh.isBusy());
    EXPECT_FALSE(fresh.errorMessage().has_value());
    EXPECT_FALSE(fresh.awaitingCode());
    EXPECT_FALSE(fresh.pendingEmail().has_value());
    EXPECT_FALSE(fresh.token().has_value());
    EXPECT_FALSE(fresh.baseURL().has_value());
    EXPECT_TRUE(fresh.appAccountToken().isEmpty());
    EXPECT_FALSE(fresh.attachAwaitingCode());
    EXPECT_FALSE(fresh.pendingAttachEmail().has_value());
    EXPECT_EQ(fresh.appleCoordinator(), nullptr);
    EXPECT_TRUE(fresh.devices().isEmpty());
}

// The cases show the rule: whitespace at both ends (spaces, tabs, CR, LF) is trimmed and the text
// is lower-cased. An address then only needs an '@' and a '.' somewhere, so "@." and ".x@" pass.
// "ann@example" has no dot and is refused, "ann.example.org" has no '@' and is refused, and so is
// the empty string.
TEST(AuthManagerEmail, NormalisesAndChecksAddresses)
{
    const struct {
        const char *typed;
        const char *normalised; // null: refused
    } cases[] = {
        {"  Ann@Example.ORG \n", "ann@example.org"},
        {"\tann@example.org\r\n", "ann@example.org"},
        {"@.", "@."},
        {".x@", ".x@"},
        {"ann@example", nullptr},
        {"ann.example.org", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        const auto email = AuthManager::normalisedEmail(QString::fromUtf8(c.typed));
        if (c.normalised)
            EXPECT_EQ(email, QString::fromUtf8(c.normalised)) << c.typed;
        else
            EXPECT_FALSE(email.has_value()) << c.typed;
    }
}

// The address check runs before the base-URL check: with no base URL an invalid address still
// yields exactly one error event and sends no request.
TEST_F(AuthManagerTest, InvalidAddressIsRefusedBeforeAnythingElse)
{
    auth->setBaseURL(std::nullopt);
    run(auth->sendCode(QStringLiteral("ann@example")));

    EXPECT_EQ(auth->errorMessage(), QStringLiteral("Enter a valid email address."));
    EXPECT_EQ(events, QStringList{QStringLiteral("error:Enter a valid email address.")});
    EXPECT_TRUE(backend.requests().isEmpty());
}

// A valid address with no base URL returns with no event, no error and no step change.
TEST_F(AuthManagerTest, ValidAddressWithoutBaseURLDoesNothing)
{
    auth->setBaseURL(std::nullopt);
    run(auth->sendCode(QStringLiteral("ann@example.org")));

    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(auth->awaitingCode());
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AuthManagerTest, SendCodePostsTheNormalisedAddressAndMovesToTheCodeStep)
{
    // Setting an earlier error shows that sendCode clears it, which appears as "error:none"
    // between busy and idle.
    auth->setErrorMessage(QStringLiteral("earlier"));
    events.clear();
    // The reply's "ok" is false, yet the step still moves on. Its value is not checked, while a
    // reply without the key fails to decode, as the last case of the next test shows.
    backend.script(
        QStringLiteral("POST"), emailRequest,
        FakeReply::json({{QStringLiteral("ok"), false}, {QStringLiteral("ttlSeconds"), 600}}));

    run(auth->sendCode(QStringLiteral("  Ann@Example.ORG\n")));

    EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("error:none"),
                                   QStringLiteral("idle")}));
    EXPECT_TRUE(auth->awaitingCode());
    EXPECT_EQ(auth->pendingEmail(), QStringLiteral("ann@example.org"));
    // The body carries only the normalised address and is posted as JSON with no authorization
    // header.
    const RecordedRequest request = backend.requestsTo(QStringLiteral("POST"), emailRequest).last();
    EXPECT_EQ(request.json(),
              (QJsonObject{{QStringLiteral("email"), QStringLiteral("ann@example.org")}}));
    EXPECT_FALSE(request.hasHeader("authorization"));
    EXPECT_EQ(request.header("content-type"), "application/json");

    // A second send with another address replaces the pending one.
    run(auth->sendCode(QStringLiteral("bob@example.org")));
    EXPECT_EQ(auth->pendingEmail(), QStringLiteral("bob@example.org"));
}

// For each failure the events read busy, the shown text, idle, and the code step is not entered. A
// 429 with a message shows that message. A 500 with no text shows "Server error 500: " with
// nothing after the colon. A non-JSON 502 body is shown raw. A 200 JSON reply lacking "ok" shows
// the decoding error text.
TEST_F(AuthManagerTest, FailedSendShowsTheTextAndKeepsTheStep)
{
    const struct {
        FakeReply reply;
        const char *text;
    } cases[] = {
        {FakeReply::error(429, QStringLiteral("Too many codes. Wait a minute.")),
         "Too many codes. Wait a minute."},
        {FakeReply::error(500, QString()), "Server error 500: "},
        {FakeReply::raw(502, "<html>Bad gateway</html>"), "<html>Bad gateway</html>"},
        {FakeReply::json({{QStringLiteral("ttlSeconds"), 600}}),
         "The data couldn’t be read because it isn’t in the correct format."},
    };
    for (const auto &c : cases) {
        backend.script(QStringLiteral("POST"), emailRequest, c.reply);
        events.clear();
        run(auth->sendCode(QStringLiteral("ann@example.org")));
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("error:") + text,
                                       QStringLiteral("idle")}));
        EXPECT_FALSE(auth->awaitingCode());
        EXPECT_FALSE(auth->pendingEmail().has_value());
        // Each case must start with no error, or sendCode would add an "error:none" event that the
        // expected list lacks.
        auth->setErrorMessage(std::nullopt);
    }
}

// verifyCode returns with no event and no verify request in three cases: nothing is pending (the
// first call), the code is only spaces and tabs, or there is no base URL.
TEST_F(AuthManagerTest, VerifyCodeEndsSilentlyWithoutAddressBaseURLOrCode)
{
    run(auth->verifyCode(QStringLiteral("123456")));
    backend.script(QStringLiteral("POST"), emailRequest,
                   FakeReply::json({{QStringLiteral("ok"), true}}));
    run(auth->sendCode(QStringLiteral("ann@example.org")));
    events.clear();

    run(auth->verifyCode(QStringLiteral(" \t ")));
    auth->setBaseURL(std::nullopt);
    run(auth->verifyCode(QStringLiteral("123456")));

    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(backend.count(QStringLiteral("POST"), emailVerify), 0);
}

// The first case trims spaces and tabs, while "\n\n" is sent unchanged, so newlines are not part
// of the trimming applied to codes. An empty install identifier leaves the "appAccountToken" key
// out of the body.
TEST_F(AuthManagerTest, VerifyCodeSendsTheTrimmedCodeAndTheInstallIdentifierWhenSet)
{
    const struct {
        const char *typed;
        const char *sent;
        const char *installID;
    } cases[] = {
        {"  123456\t", "123456", "6F1C2A3B-0000-4000-8000-00000000ABCD"},
        {"\n\n", "\n\n", "6F1C2A3B-0000-4000-8000-00000000ABCD"},
        {"abc", "abc", ""},
    };
    backend.script(QStringLiteral("POST"), emailRequest,
                   FakeReply::json({{QStringLiteral("ok"), true}}));
    backend.script(QStringLiteral("POST"), emailVerify,
                   FakeReply::error(400, QStringLiteral("Wrong code")));
    run(auth->sendCode(QStringLiteral("ann@example.org")));
    for (const auto &c : cases) {
        auth->setAppAccountToken(QString::fromUtf8(c.installID));
        auth->setErrorMessage(QStringLiteral("earlier"));
        events.clear();
        // The events show the earlier error cleared, then the backend's 400 text, then idle.
        run(auth->verifyCode(QString::fromUtf8(c.typed)));
        EXPECT_EQ(events,
                  (QStringList{QStringLiteral("busy"), QStringLiteral("error:none"),
                               QStringLiteral("error:Wrong code"), QStringLiteral("idle")}));
        const QJsonObject body =
            backend.requestsTo(QStringLiteral("POST"), emailVerify).last().json();
        EXPECT_EQ(body.value(QStringLiteral("code")).toString(), QString::fromUtf8(c.sent));
        EXPECT_EQ(body.value(QStringLiteral("email")).toString(),
                  QStringLiteral("ann@example.org"));
        if (*c.installID) {
            EXPECT_EQ(keys(body), (QStringList{QStringLiteral("appAccountToken"),
                                               QStringLiteral("code"), QStringLiteral("email")}));
            EXPECT_EQ(body.value(QStringLiteral("appAccountToken")).toString(), installID);
        } else {
            EXPECT_EQ(keys(body), (QStringList{QStringLiteral("code"), QStringLiteral("email")}));
        }
    }
    // After a refused code the code step stays open for another try and the manager is no longer
    // busy.
    EXPECT_EQ(auth->errorMessage(), QStringLiteral("Wrong code"));
    EXPECT_TRUE(auth->awaitingCode());
    EXPECT_FALSE(auth->isBusy());
}

TEST_F(AuthManagerTest, SuccessfulVerificationAppliesTheReplyAndRefreshesInTheBackground)
{
    backend.script(QStringLiteral("POST"), emailRequest,
                   FakeReply::json({{QStringLiteral("ok"), true}}));
    // The fixture's tokenReply supplies the token "tok-1" and the user that user() returns.
    backend.script(QStringLiteral("POST"), emailVerify, tokenReply(QStringLiteral("tok-1")));
    run(auth->sendCode(QStringLiteral("ann@example.org")));
    events.clear();

    bool busyWhenSignedIn = false;
    // Records isBusy at the moment authentication flips, to show that the session is applied while
    // busy is still set, before "idle".
    QObject::connect(auth.get(), &AuthManager::isAuthenticatedChanged, auth.get(),
                     [&] { busyWhenSignedIn = auth->isBusy(); });
    run(auth->verifyCode(QStringLiteral("123456")));

    EXPECT_TRUE(busyWhenSignedIn);
    // No "error:none" appears because no error was shown beforehand.
    EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("idle")}));
    EXPECT_TRUE(auth->isAuthenticated());
    EXPECT_EQ(auth->token(), QStringLiteral("tok-1"));
    EXPECT_EQ(auth->currentUser(), user());
    EXPECT_FALSE(auth->awaitingCode());
    EXPECT_FALSE(auth->pendingEmail().has_value());
    EXPECT_EQ(SessionStore::loadToken(), QStringLiteral("tok-1"));
    EXPECT_EQ(SessionStore::loadUser(), user());

    // The account refresh and the link post happen after run returns, so the test waits for the
    // GET before counting the link posts.
    waitForRequests(QStringLiteral("GET"), QStringLiteral("/api/account"), 1);
    EXPECT_EQ(backend.count(QStringLiteral("POST"), QStringLiteral("/api/auth/link")), 1);
}

// resetEmailCode emits its changes in a fixed order: code step, then pending email, then error
// text.
TEST_F(AuthManagerTest, ResetEmailCodeLeavesTheCodeStepAndClearsTheText)
{
    backend.script(QStringLiteral("POST"), emailRequest,
                   FakeReply::json({{QStringLiteral("ok"), true}}));
    run(auth->sendCode(QStringLiteral("ann@example.org")));
    auth->setErrorMessage(QStringLiteral("Wrong code"));
    QStringList order;
    QObject::connect(auth.get(), &AuthManager::awaitingCodeChanged, auth.get(),
                     [&] { order << QStringLiteral("step"); });
    QObject::connect(auth.get(), &AuthManager::pendingEmailChanged, auth.get(),
                     [&] { order << QStringLiteral("email"); });
    QObject::connect(auth.get(), &AuthManager::errorMessageChanged, auth.get(),
                     [&] { order << QStringLiteral("error"); });

    auth->resetEmailCode();

    EXPECT_EQ(order, (QStringList{QStringLiteral("step"), QStringLiteral("email"),
                                  QStringLiteral("error")}));
    EXPECT_FALSE(auth->awaitingCode());
    EXPECT_FALSE(auth->pendingEmail().has_value());
    EXPECT_FALSE(auth->errorMessage().has_value());
}

// restoreSession sets the saved token and cached user at once, then in the background posts the
// link and fetches the account. The fetched user replaces the cached one in memory and in the
// store.
TEST_F(AuthManagerTest, RestoreSessionShowsTheCachedUserAndRefreshesIt)
{
    SessionStore::saveToken(QStringLiteral("saved"));
    SessionStore::saveUser(user(QStringLiteral("cached")));
    backend.script(QStringLiteral("GET"), QStringLiteral("/api/account"),
                   accountReply(QStringLiteral("fresh")));

    auth->restoreSession();

    EXPECT_TRUE(auth->isAuthenticated());
    EXPECT_EQ(auth->token(), QStringLiteral("saved"));
    EXPECT_EQ(auth->currentUser(), user(QStringLiteral("cached")));
    ASSERT_TRUE(Wait::until([&] { return auth->currentUser() == user(QStringLiteral("fresh")); }));
    EXPECT_EQ(SessionStore::loadUser(), user(QStringLiteral("fresh")));

    const RecordedRequest link =
        backend.requestsTo(QStringLiteral("POST"), QStringLiteral("/api/auth/link")).last();
    EXPECT_EQ(link.header("authorization"), "Bearer saved");
    // The link body carries the install identifier, the platform and the device name.
    EXPECT_EQ(link.json(),
              (QJsonObject{{QStringLiteral("appAccountToken"), installID},
                           {QStringLiteral("platform"), QStringLiteral("macOS")},
                           {QStringLiteral("deviceName"), QStringLiteral("Ann's Laptop")}}));
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), QStringLiteral("/api/account"))
                  .last()
                  .header("authorization"),
              "Bearer saved");
    // The link post is the first request recorded, ahead of the account fetch.
    EXPECT_TRUE(backend.requests().first().path == QStringLiteral("/api/auth/link"));
}

TEST_F(AuthManagerTest, RestoreSessionWithoutCachedProfileWaitsForTheRefresh)
{
    SessionStore::saveToken(QStringLiteral("saved"));
    // held() keeps the reply back until releaseHeld, so the state between the two can be checked.
    backend.script(QStringLiteral("GET"), QStringLiteral("/api/account"),
                   accountReply(QStringLiteral("u-1")).held());

    auth->restoreSession();

    EXPECT_TRUE(auth->isAuthenticated());
    EXPECT_FALSE(auth->currentUser().has_value());
    // Waiting until the request is held makes sure the release reaches it rather than running
    // first.
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    backend.releaseHeld();
    ASSERT_TRUE(Wait::until([&] { return auth->currentUser().has_value(); }));
}

// With nothing saved, restoreSession leaves the signed-in session in memory untouched and sends
// nothing.
TEST_F(AuthManagerTest, RestoreSessionWithoutSavedTokenChangesNothing)
{
    signInByEmail();
    const int requests = static_cast<int>(backend.requests().size());
    SessionStore::clearSession();

    auth->restoreSession();

    EXPECT_TRUE(auth->isAuthenticated());
    EXPECT_EQ(auth->token(), QStringLiteral("tok-1"));
    // Lets any queued background work run before the request count is compared.
    Wait::drain();
    EXPECT_EQ(backend.requests().size(), requests);
}

// The hook sees a state that is already cleared: not authenticated, no token, no stored token, no
// cached "authUser" default and no Google user. The install default, the device list, the error
// text, the app account token and the base URL all survive sign-out.
TEST_F(AuthManagerTest, SignOutClearsTheSessionAndCallsTheHookLast)
{
    UserDefaults::standard().setString(QStringLiteral("appAccountToken"), installID);
    signInByEmail();
    backend.script(QStringLiteral("GET"), QStringLiteral("/api/account/devices"),
                   devicesReply({installID}));
    run(auth->loadDevices());
    auth->setErrorMessage(QStringLiteral("shown"));

    struct Seen {
        bool authenticated;
        std::optional<QString> token;
        std::optional<QString> keychain;
        bool cachedUser;
        bool googleUser;
    };
    std::optional<Seen> seen;
    auth->setOnSignOut([&] {
        seen = Seen{auth->isAuthenticated(), auth->token(), SessionStore::loadToken(),
                    UserDefaults::standard().contains(QStringLiteral("authUser")),
                    google.currentUser().has_value()};
    });
    auth->signOut();

    ASSERT_TRUE(seen.has_value());
    EXPECT_FALSE(seen->authenticated);
    EXPECT_FALSE(seen->token.has_value());
    EXPECT_FALSE(seen->keychain.has_value());
    EXPECT_FALSE(seen->cachedUser);
    EXPECT_FALSE(seen->googleUser);
    EXPECT_FALSE(auth->currentUser().has_value());
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("appAccountToken")), installID);
    EXPECT_EQ(auth->devices().size(), 1);
    EXPECT_EQ(auth->errorMessage(), QStringLiteral("shown"));
    EXPECT_EQ(auth->appAccountToken(), installID);
    EXPECT_EQ(auth->baseURL(), backend.baseUrl());
}

// Signing out while signed out still clears a stray stored token and user and calls the hook
// exactly once. The keychain is queried directly to show that the token entry is gone.
TEST_F(AuthManagerTest, SignOutWhileSignedOutStillClearsAndCallsTheHook)
{
    SessionStore::saveToken(QStringLiteral("stray"));
    SessionStore::saveUser(user());
    int calls = 0;
    auth->setOnSignOut([&] { ++calls; });

    auth->signOut();

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(SessionStore::loadToken().has_value());
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("authUser")));
    EXPECT_FALSE(Keychain::shared().copyMatching(SessionStore::tokenQuery()).has_value());
}

// A bad response shows the backend's text, or "Server error N: " when that text is empty. A
// missing wallet and a timeout get fixed texts, and a domain error shows its own text.
TEST(AuthManagerUserMessage, PrefersTheBackendsOwnText)
{
    const struct {
        std::function<void()> fail;
        const char *text;
    } cases[] = {
        {[] { throw APIError::badResponse(409, QStringLiteral("Name taken")); }, "Name taken"},
        {[] { throw APIError::badResponse(400, QString()); }, "Server error 400: "},
        {[] { throw APIError::noWallet(); }, "Server wallet not configured."},
        {[] { throw URLError(URLError::Code::timedOut); }, "The request timed out."},
        {[] { throw DomainError(QStringLiteral("d"), 3, QStringLiteral("Domain text")); },
         "Domain text"},
    };
    // Each error type is caught through std::exception, which is the form userMessage receives.
    for (const auto &c : cases) {
        try {
            c.fail();
        } catch (const std::exception &error) {
            EXPECT_EQ(AuthManager::userMessage(error), QString::fromUtf8(c.text));
        }
    }
}

TEST_F(AuthManagerTest, NoTokenOrCodeReachesTheLogOrTheErrorTexts)
{
    QStringList logged;
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture; it
    // reaches the list through this static pointer instead.
    static QStringList *sink = nullptr;
    sink = &logged;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { *sink << message; });
    // The backend rejects the Firebase token exchange with 401, so the Google sign-in ends with
    // the backend's text as the error.
    backend.script(QStringLiteral("POST"), QStringLiteral("/api/auth/firebase"),
                   FakeReply::error(401, QStringLiteral("Token rejected")));
    identity.scriptSignIn(QStringLiteral("id-token-secret"));
    identity.scriptGoogleTokens(QStringLiteral("google-id-secret"),
                                QStringLiteral("google-access-secret"));
    QWindow window;

    signInByEmail(QStringLiteral("session-secret"));
    run(auth->signInWithGoogle());
    // Restores the previous handler before checking, so that later tests log normally.
    qInstallMessageHandler(previous);

    EXPECT_EQ(auth->errorMessage(), QStringLiteral("Token rejected"));
    for (const QString &text : logged + QStringList{auth->errorMessage().value_or(QString())}) {
        // The list covers the session token, the identity token, both Google tokens, the browser's
        // authorization code and the email code.
        for (const char *secret : {"session-secret", "id-token-secret", "google-id-secret",
                                   "google-access-secret", "auth-code-1", "123456"})
            EXPECT_FALSE(text.contains(QLatin1String(secret))) << text.toStdString();
    }
}
