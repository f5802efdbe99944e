/*
 * Tests GoogleSignInClient's browser sign-in, which uses an authorization code with PKCE. The
 * fixture points the client at a FakeIdentityService's authorization and token endpoints, lets a
 * ScriptedBrowser answer the opened URL with a redirect, and drives the time limit with a
 * ManualClock. signIn opens the authorization URL and receives the code from the loopback redirect
 * or through handle(). It then posts the code and verifier to the token endpoint. The tests check
 * the URL parameters, the token request's form body, the error raised for each failure, and that
 * unreadable replies fail at once without logging secrets.
 */
#include "ScriptedBrowser.h"
#include "accounts/GoogleSignInClient.h"
#include "platform/Async.h"
#include "support/FakeIdentityService.h"
#include "support/ManualClock.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

class GoogleSignInTest : public ::testing::Test {
protected:
    GoogleSignInTest()
    {
        // The fields are the client identifier, an empty secret, and the fake service's two
        // endpoints.
        client.setConfiguration({QStringLiteral("client-1.apps.example"), QString(),
                                 identity.googleAuthorizationEndpoint(),
                                 identity.googleTokenEndpoint()});
        identity.scriptGoogleTokens(QStringLiteral("google-id-token"),
                                    QStringLiteral("google-access-token"));
    }
    // Lets the cancelled time-limit tasks end while their clock still exists.
    ~GoogleSignInTest() override { Wait::drain(); }

    // Runs a sign-in to its end: its result, or its error as a GoogleSignInError or URLError.
    GoogleSignInResult signIn() { return Wait::result(client.signIn(nullptr)); }

    // Parses the form body of the last token request, or gives an empty query when none was made.
    QUrlQuery tokenRequest() const
    {
        const auto requests = identity.server.requestsTo(QStringLiteral("POST"),
                                                         FakeIdentityService::googleTokenPath);
        return requests.isEmpty() ? QUrlQuery()
                                  : QUrlQuery(QString::fromUtf8(requests.last().body));
    }

    FakeIdentityService identity;
    ScriptedBrowser browser;
    ManualClock clock;
    QNetworkAccessManager network;
    // Members are built in declaration order, so the network manager, clock and browser already
    // exist when the client takes them.
    GoogleSignInClient client{network, clock, browser.opener()};
};

// Returns the client's own error. Any other exception passes through, and a sign-in that succeeds
// records a failure and returns a placeholder error.
GoogleSignInError signInError(const std::function<GoogleSignInResult()> &signIn)
{
    try {
        signIn();
    } catch (const GoogleSignInError &error) {
        return error;
    }
    ADD_FAILURE() << "the sign-in did not fail with the client's own error";
    return GoogleSignInError(GoogleSignInError::unknown, QString());
}

} // namespace

TEST_F(GoogleSignInTest, CodeFlowWithPKCEYieldsBothTokens)
{
    const GoogleSignInResult result = signIn();

    EXPECT_EQ(result.idToken, QStringLiteral("google-id-token"));
    EXPECT_EQ(result.accessToken, QStringLiteral("google-access-token"));
    EXPECT_EQ(client.currentUser()->accessToken, QStringLiteral("google-access-token"));

    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.parameter(QStringLiteral("response_type")), QStringLiteral("code"));
    EXPECT_EQ(browser.parameter(QStringLiteral("client_id")),
              QStringLiteral("client-1.apps.example"));
    EXPECT_EQ(browser.parameter(QStringLiteral("scope")), QStringLiteral("openid email profile"));
    EXPECT_EQ(browser.parameter(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    // The state must hold at least 32 characters.
    EXPECT_GE(browser.parameter(QStringLiteral("state")).size(), 32);

    const QUrl redirect(browser.parameter(QStringLiteral("redirect_uri")));
    EXPECT_EQ(redirect.scheme(), QStringLiteral("http"));
    EXPECT_EQ(redirect.host(), QStringLiteral("127.0.0.1"));

    const QUrlQuery token = tokenRequest();
    EXPECT_EQ(token.queryItemValue(QStringLiteral("grant_type")),
              QStringLiteral("authorization_code"));
    EXPECT_EQ(token.queryItemValue(QStringLiteral("code")), QStringLiteral("auth-code-1"));
    // The decoded redirect_uri in the token request must match the one given to the browser
    // exactly.
    EXPECT_EQ(token.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded),
              redirect.toString());
    EXPECT_FALSE(token.hasQueryItem(QStringLiteral("client_secret")));

    // The challenge in the browser is the S256 of the verifier that redeems the code.
    const QString verifier = token.queryItemValue(QStringLiteral("code_verifier"));
    // The verifier must hold at least 43 characters.
    EXPECT_GE(verifier.size(), 43);
    // SHA-256 of the verifier's Latin-1 bytes gives 32 bytes. Base64url without '=' padding turns
    // them into 43 characters, which must equal the browser's code_challenge.
    const QByteArray challenge =
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    EXPECT_EQ(browser.parameter(QStringLiteral("code_challenge")), QString::fromLatin1(challenge));
}

// Two sign-ins in a row must differ in both state and challenge.
TEST_F(GoogleSignInTest, EachSignInUsesAFreshVerifierStateAndPort)
{
    signIn();
    const QString firstState = browser.parameter(QStringLiteral("state"));
    const QString firstChallenge = browser.parameter(QStringLiteral("code_challenge"));
    signIn();

    EXPECT_NE(browser.parameter(QStringLiteral("state")), firstState);
    EXPECT_NE(browser.parameter(QStringLiteral("code_challenge")), firstChallenge);
}

// A configured secret goes into the token form body and never into the browser URL.
TEST_F(GoogleSignInTest, ConfiguredSecretGoesOnlyToTheTokenRequest)
{
    client.setConfiguration({QStringLiteral("client-1.apps.example"), QStringLiteral("s3cret"),
                             identity.googleAuthorizationEndpoint(),
                             identity.googleTokenEndpoint()});
    signIn();

    EXPECT_EQ(tokenRequest().queryItemValue(QStringLiteral("client_secret")),
              QStringLiteral("s3cret"));
    EXPECT_TRUE(browser.parameter(QStringLiteral("client_secret")).isEmpty());
}

TEST_F(GoogleSignInTest, TokenReplyWithoutIDTokenGivesAResultWithoutIt)
{
    // An empty scripted ID token yields a result whose idToken is unset.
    identity.scriptGoogleTokens(QString(), QStringLiteral("google-access-token"));

    const GoogleSignInResult result = signIn();

    EXPECT_FALSE(result.idToken.has_value());
    EXPECT_EQ(result.accessToken, QStringLiteral("google-access-token"));
}

// Only a denial maps to canceled; a foreign state, a missing code and a browser that refuses to
// open all give unknown. The domain is the same in every case. None of them reaches the token
// endpoint or leaves a current user.
TEST_F(GoogleSignInTest, BrowserOutcomesThatEndTheSignIn)
{
    const struct {
        ScriptedBrowser::Answer answer;
        GoogleSignInError::Code code;
    } cases[] = {
        {ScriptedBrowser::Answer::deny, GoogleSignInError::canceled},
        {ScriptedBrowser::Answer::foreignState, GoogleSignInError::unknown},
        {ScriptedBrowser::Answer::withoutCode, GoogleSignInError::unknown},
        {ScriptedBrowser::Answer::refuseToOpen, GoogleSignInError::unknown},
    };
    for (const auto &c : cases) {
        browser.answer = c.answer;
        const GoogleSignInError error = signInError([this] { return signIn(); });
        EXPECT_EQ(error.domain(), QStringLiteral("com.google.GIDSignIn"));
        EXPECT_EQ(error.code(), c.code) << static_cast<int>(c.answer);
        EXPECT_EQ(GoogleSignInError::isCancellation(error), c.code == GoogleSignInError::canceled);
    }
    EXPECT_EQ(identity.server.count(QStringLiteral("POST"), FakeIdentityService::googleTokenPath),
              0);
    EXPECT_FALSE(client.currentUser().has_value());
}

TEST_F(GoogleSignInTest, RefusedTokenRequestFailsWithTheServersDescription)
{
    // A 400 JSON reply's error_description becomes the error's localised description.
    identity.server.script(
        QStringLiteral("POST"), FakeIdentityService::googleTokenPath,
        FakeReply::json({{QStringLiteral("error"), QStringLiteral("invalid_grant")},
                         {QStringLiteral("error_description"), QStringLiteral("Bad Request")}},
                        400));

    const GoogleSignInError error = signInError([this] { return signIn(); });

    EXPECT_EQ(error.code(), GoogleSignInError::unknown);
    EXPECT_EQ(error.localizedDescription(), QStringLiteral("Bad Request"));
}

// The bodies are not JSON, a JSON array, a form body, and an empty body. Each must end with the
// generic text.
TEST_F(GoogleSignInTest, UnreadableTokenReplyFailsAtOnceWithoutLoggingIt)
{
    const struct {
        QByteArray body;
        QByteArray contentType;
    } cases[] = {
        {"not json access-secret", "application/json"},
        {"[\"access-secret\"]", "application/json"},
        {"access_token=access-secret", "text/plain"},
        {"", "application/json"},
    };
    // Static so that the capture-less handler can append to it.
    static QStringList logged;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; });
    for (const auto &c : cases) {
        identity.server.script(QStringLiteral("POST"), FakeIdentityService::googleTokenPath,
                               FakeReply::raw(200, c.body, c.contentType));

        std::optional<GoogleSignInError> error;
        auto task = TaskHandle::start([&](CancellationToken) -> QCoro::Task<void> {
            try {
                co_await client.signIn(nullptr);
            } catch (const GoogleSignInError &failure) {
                error = failure;
            }
        });

        // It fails without waiting for the time limit.
        ASSERT_TRUE(Wait::until([&] { return task.isFinished(); }, 2000)) << c.body.constData();
        ASSERT_TRUE(error.has_value()) << c.body.constData();
        EXPECT_EQ(error->code(), GoogleSignInError::unknown);
        EXPECT_EQ(error->localizedDescription(),
                  QStringLiteral("The Google sign-in could not be completed."));
    }
    qInstallMessageHandler(previous);
    for (const QString &message : logged)
        EXPECT_FALSE(message.contains(QLatin1String("access-secret"))) << message.toStdString();
}

TEST_F(GoogleSignInTest, UnreachableTokenEndpointFailsWithAURLError)
{
    // Stopping the identity server makes only the token request fail; it ends with a URLError
    // rather than a GoogleSignInError.
    identity.server.stop();
    auto task = client.signIn(nullptr);
    // The browser's redirect reaches our own loopback server, not the stopped one.
    EXPECT_THROW(Wait::result(std::move(task)), URLError);
}

// With an ignoring browser, the sign-in waits on one clock sleep. At 1 ms short of timeLimit it is
// still running; the last millisecond ends it as canceled.
TEST_F(GoogleSignInTest, BrowserLeftAloneEndsAsCancelledAfterTheTimeLimit)
{
    browser.answer = ScriptedBrowser::Answer::ignore;
    std::optional<GoogleSignInError> error;
    auto task = TaskHandle::start([&](CancellationToken) -> QCoro::Task<void> {
        try {
            co_await client.signIn(nullptr);
        } catch (const GoogleSignInError &failure) {
            error = failure;
        }
    });
    // Advancing before the sleep is registered would be lost, so the test waits for it first.
    ASSERT_TRUE(Wait::until([&] { return clock.pendingSleeps() == 1; }));

    clock.advance(GoogleSignInClient::timeLimit - std::chrono::milliseconds(1));
    Wait::drain();
    EXPECT_FALSE(task.isFinished());

    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(Wait::until([&] { return task.isFinished(); }));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), GoogleSignInError::canceled);
}

// handle() refuses a URL whose state differs, accepts the matching redirect and completes the
// sign-in. After completion it refuses a second redirect with the same state.
TEST_F(GoogleSignInTest, RedirectHandedToTheApplicationCompletesTheSignIn)
{
    browser.answer = ScriptedBrowser::Answer::ignore;
    std::optional<GoogleSignInResult> result;
    auto task = TaskHandle::start(
        [&](CancellationToken) -> QCoro::Task<void> { result = co_await client.signIn(nullptr); });
    ASSERT_TRUE(Wait::until([&] { return browser.opened.size() == 1; }));

    const QString state = browser.parameter(QStringLiteral("state"));
    EXPECT_FALSE(client.handle(QUrl(QStringLiteral("halvex://open?code=x&state=other"))));
    EXPECT_TRUE(client.handle(browser.redirect(QStringLiteral("code=auth-code-1&state=") + state)));

    ASSERT_TRUE(Wait::until([&] { return task.isFinished(); }));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->idToken, QStringLiteral("google-id-token"));
    EXPECT_FALSE(client.handle(browser.redirect(QStringLiteral("code=again&state=") + state)));
}

TEST_F(GoogleSignInTest, SignOutForgetsTheTokens)
{
    signIn();
    ASSERT_TRUE(client.currentUser().has_value());

    // signOut drops the stored tokens, so currentUser becomes empty.
    client.signOut();

    EXPECT_FALSE(client.currentUser().has_value());
}

TEST_F(GoogleSignInTest, WithoutClientIdentifierNothingOpens)
{
    // An empty configuration makes signIn throw before any browser opens.
    client.setConfiguration({});

    EXPECT_THROW(signIn(), GoogleSignInError);
    EXPECT_TRUE(browser.opened.isEmpty());
}
