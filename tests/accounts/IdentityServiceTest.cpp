/*
 * Drives the identity-service client against a fake HTTP service and a manual clock. The tests
 * cover option parsing, the shape of Google and Apple sign-in requests, when the ID token is
 * refreshed, how service refusals and transport failures turn into typed errors, and what sign-out
 * does to a refresh in flight. The fixture points the client at the fake's endpoints before each
 * test, and its helpers block on the client's asynchronous calls through Wait::result. Each test
 * scripts replies on the fake first, then calls the client, then inspects the requests the fake
 * recorded.
 */
#include "accounts/IdentityServiceClient.h"
#include "platform/Async.h"
#include "platform/Errors.h"
#include "support/FakeIdentityService.h"
#include "support/ManualClock.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Member order matters here: identity, clock and network are declared before client, so they
// already exist when client is built from network and clock.
class IdentityServiceTest : public ::testing::Test {
protected:
    IdentityServiceTest()
    {
        // The API key reappears as the key=key-1 query that later assertions expect. The endpoints
        // send every request to the fake rather than to the public services.
        IdentityServiceOptions options;
        options.apiKey = QStringLiteral("key-1");
        options.appID = QStringLiteral("app-1");
        options.endpointBase = identity.endpointBase();
        options.tokenEndpoint = identity.tokenEndpoint();
        client.configure(options);
    }

    // Blocks until sign-in finishes. A failure comes out as the thrown error, which the error
    // tests catch or expect.
    IdentityUser signIn(const IdentityCredential &credential)
    {
        return Wait::result(client.signIn(credential));
    }
    // force is passed straight through. The refresh test shows that a forced call reaches the
    // refresh endpoint even while the token is still fresh.
    QString idToken(const IdentityUser &user, bool force = false)
    {
        return Wait::result(client.idToken(user, force));
    }

    // Precondition: at least one sign-in POST has already reached the fake, because last() is
    // taken on the recorded list.
    RecordedRequest lastSignIn() const
    {
        return identity.server.requestsTo(QStringLiteral("POST"), FakeIdentityService::signInPath)
            .last();
    }

    FakeIdentityService identity;
    ManualClock clock;
    QNetworkAccessManager network;
    IdentityServiceClient client{network, clock};
};

// Runs call and returns the DomainError it throws. If nothing is thrown, it records a test failure
// and returns an error with empty texts and code 0, so the caller's checks still run.
DomainError serviceError(const std::function<void()> &call)
{
    try {
        call();
    } catch (const DomainError &error) {
        return error;
    }
    ADD_FAILURE() << "no service error";
    return DomainError(QString(), 0, QString());
}

} // namespace

TEST(IdentityServiceOptions, AppNeedsAnAPIKeyAndAnAppIdentifier)
{
    // Options load only from a JSON object whose apiKey and appId are non-blank strings, and an
    // empty clientId is tolerated. A blank, whitespace-only, missing or non-string value, an
    // array, invalid JSON or empty text all give nothing.
    const struct {
        const char *json;
        bool configured;
    } cases[] = {
        {R"({"apiKey": "k", "appId": "a"})", true},
        {R"({"apiKey": "k", "appId": "a", "clientId": ""})", true},
        {R"({"apiKey": "", "appId": "a"})", false},
        {R"({"apiKey": "k", "appId": "  "})", false},
        {R"({"apiKey": "k"})", false},
        {R"({"apiKey": 5, "appId": "a"})", false},
        {R"(["k", "a"])", false},
        {"not json", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IdentityServiceOptions::fromJson(c.json).has_value(), c.configured) << c.json;
}

TEST(IdentityServiceOptions, EmptyEndpointsFallBackToThePublicServices)
{
    // An empty endpointBase falls back to the public endpoint and a given tokenEndpoint is kept.
    // googleTokenEndpoint is absent from the JSON, so it takes its public default.
    const auto options = IdentityServiceOptions::fromJson(
        R"({"apiKey": "k", "appId": "a", "endpointBase": "", "tokenEndpoint": "http://127.0.0.1:9/t"})");
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->endpointBase,
              QUrl(QStringLiteral("https://identitytoolkit.googleapis.com/v1")));
    EXPECT_EQ(options->tokenEndpoint, QUrl(QStringLiteral("http://127.0.0.1:9/t")));
    EXPECT_EQ(options->googleTokenEndpoint,
              QUrl(QStringLiteral("https://oauth2.googleapis.com/token")));
}

TEST(IdentityServiceOptions, TheCommittedExampleAndAMissingFileConfigureNothing)
{
    // The example file in the source tree must be rejected by load(), even though the check below
    // shows it is a well-formed JSON object.
    EXPECT_FALSE(IdentityServiceOptions::load(
                     QStringLiteral(HALVEX_SOURCE_DIR "/resources/identity-service.example.json"))
                     .has_value());
    QFile example(QStringLiteral(HALVEX_SOURCE_DIR "/resources/identity-service.example.json"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QJsonDocument::fromJson(example.readAll()).isObject());

    // A path inside a fresh temporary directory stands for a file that does not exist.
    QTemporaryDir dir;
    EXPECT_FALSE(
        IdentityServiceOptions::load(dir.filePath(QStringLiteral("missing.json"))).has_value());
}

TEST_F(IdentityServiceTest, SignsAGoogleCredentialIn)
{
    identity.scriptSignIn(QStringLiteral("id-token-1"), QStringLiteral("uid-7"));

    // The Google credential travels as a form-encoded postBody inside a JSON body: id_token,
    // access_token and providerId, with no nonce. requestUri is fixed to localhost and the API key
    // goes in the query.
    const IdentityUser user =
        signIn(IdentityCredential::google(QStringLiteral("g-id"), QStringLiteral("g-access")));

    EXPECT_EQ(user.uid, QStringLiteral("uid-7"));
    const RecordedRequest request = lastSignIn();
    EXPECT_EQ(request.query, QStringLiteral("key=key-1"));
    EXPECT_EQ(request.header("content-type"), "application/json");
    const QJsonObject body = request.json();
    EXPECT_EQ(body.value(QStringLiteral("requestUri")).toString(),
              QStringLiteral("http://localhost"));
    EXPECT_TRUE(body.value(QStringLiteral("returnSecureToken")).toBool());
    const QUrlQuery postBody(body.value(QStringLiteral("postBody")).toString());
    EXPECT_EQ(postBody.queryItemValue(QStringLiteral("id_token")), QStringLiteral("g-id"));
    EXPECT_EQ(postBody.queryItemValue(QStringLiteral("access_token")), QStringLiteral("g-access"));
    EXPECT_EQ(postBody.queryItemValue(QStringLiteral("providerId")), QStringLiteral("google.com"));
    EXPECT_FALSE(postBody.hasQueryItem(QStringLiteral("nonce")));
    // The first idToken call returns the token from sign-in without any refresh.
    EXPECT_EQ(idToken(user), QStringLiteral("id-token-1"));
}

TEST_F(IdentityServiceTest, SignsAnAppleCredentialInWithItsRawNonce)
{
    identity.scriptSignIn(QStringLiteral("id-token-1"));

    // The Apple token contains +, / and =, which form encoding could alter, so reading it fully
    // decoded proves it round-trips. The raw nonce is sent and access_token is left out.
    signIn(IdentityCredential::apple(QStringLiteral("apple.jwt+/="), QStringLiteral("n0-._")));

    const QUrlQuery postBody(lastSignIn().json().value(QStringLiteral("postBody")).toString());
    EXPECT_EQ(postBody.queryItemValue(QStringLiteral("id_token"), QUrl::FullyDecoded),
              QStringLiteral("apple.jwt+/="));
    EXPECT_EQ(postBody.queryItemValue(QStringLiteral("nonce")), QStringLiteral("n0-._"));
    EXPECT_EQ(postBody.queryItemValue(QStringLiteral("providerId")), QStringLiteral("apple.com"));
    EXPECT_FALSE(postBody.hasQueryItem(QStringLiteral("access_token")));
}

TEST_F(IdentityServiceTest, IDTokenIsRefreshedOnlyWhenItNearsItsExpiry)
{
    // The token lives 3600 s. At 54 minutes, 360 s remain and it is still used; at 55 minutes, 300
    // s remain and a refresh happens. The threshold therefore lies between those two values.
    identity.scriptSignIn(QStringLiteral("id-token-1"), QStringLiteral("uid-1"), 3600);
    identity.scriptRefresh(QStringLiteral("id-token-2"));
    const IdentityUser user =
        signIn(IdentityCredential::google(QStringLiteral("g-id"), QStringLiteral("g-access")));

    clock.advance(54min);
    EXPECT_EQ(idToken(user), QStringLiteral("id-token-1"));
    EXPECT_EQ(identity.server.count(QStringLiteral("POST"), FakeIdentityService::refreshPath), 0);

    clock.advance(1min);
    EXPECT_EQ(idToken(user), QStringLiteral("id-token-2"));
    const auto refreshes =
        identity.server.requestsTo(QStringLiteral("POST"), FakeIdentityService::refreshPath);
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes[0].query, QStringLiteral("key=key-1"));
    // The refresh is a form POST carrying grant_type and the refresh token issued at sign-in,
    // refresh-1.
    const QUrlQuery form(QString::fromUtf8(refreshes[0].body));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("refresh_token")), QStringLiteral("refresh-1"));

    // force makes a second refresh even though id-token-2 is fresh, which brings the refresh count
    // to 2.
    EXPECT_EQ(idToken(user, true), QStringLiteral("id-token-2"));
    EXPECT_EQ(identity.server.count(QStringLiteral("POST"), FakeIdentityService::refreshPath), 2);
}

TEST_F(IdentityServiceTest, ServiceRefusalsBecomeItsOwnErrorsWithoutTheServersText)
{
    const struct {
        const char *message;
        int code;
    } cases[] = {
        {"INVALID_IDP_RESPONSE : Invalid Idp Response: id_token audience mismatch", 17004},
        {"USER_DISABLED", 17005},
        {"OPERATION_NOT_ALLOWED : The identity provider configuration is disabled.", 17006},
        {"API key not valid. Please pass a valid API key.", 17023},
        {"SOMETHING_NEW", 17999},
    };
    for (const auto &c : cases) {
        // Scripted again on each pass with that case's message and a 400 status.
        identity.server.script(
            QStringLiteral("POST"), FakeIdentityService::signInPath,
            FakeIdentityService::serviceError(400, QString::fromUtf8(c.message)));
        const DomainError error = serviceError([this] {
            signIn(IdentityCredential::google(QStringLiteral("g-id"), QStringLiteral("g-access")));
        });
        // The domain is compared with a fixed string, so the exact error domain is part of what
        // the client must produce.
        EXPECT_EQ(error.domain(), QStringLiteral("FIRAuthErrorDomain"));
        EXPECT_EQ(error.code(), c.code) << c.message;
        EXPECT_FALSE(error.localizedDescription().contains(QStringLiteral("audience")));
    }
}

TEST_F(IdentityServiceTest, TransportFailureAndMalformedRepliesPassAsTheirOwnErrors)
{
    // A reply carrying only localId lacks the token fields, so decoding it fails with
    // DecodingError rather than a DomainError.
    identity.server.script(QStringLiteral("POST"), FakeIdentityService::signInPath,
                           FakeReply::json({{QStringLiteral("localId"), QStringLiteral("u")}}));
    EXPECT_THROW(signIn(IdentityCredential::google(QStringLiteral("a"), QStringLiteral("b"))),
                 DecodingError);

    // Once the fake server stops, the connection failure surfaces as URLError.
    identity.server.stop();
    EXPECT_THROW(signIn(IdentityCredential::google(QStringLiteral("a"), QStringLiteral("b"))),
                 URLError);
}

TEST_F(IdentityServiceTest, SignOutEndsTheSessionAndARefreshRunningAcrossIt)
{
    // A 60-second lifetime is already inside the refresh window, so the next idToken call starts a
    // refresh at once.
    identity.scriptSignIn(QStringLiteral("id-token-1"), QStringLiteral("uid-1"), 60);
    // The refresh reply is held, which keeps the request open across the sign-out below.
    identity.server.script(QStringLiteral("POST"), FakeIdentityService::refreshPath,
                           FakeReply::json({{QStringLiteral("id_token"), QStringLiteral("late")},
                                            {QStringLiteral("refresh_token"), QStringLiteral("r")},
                                            {QStringLiteral("expires_in"), QStringLiteral("3600")}})
                               .held());
    const IdentityUser user =
        signIn(IdentityCredential::google(QStringLiteral("g-id"), QStringLiteral("g-access")));

    bool failed = false;
    auto task = TaskHandle::start([&](CancellationToken) -> QCoro::Task<void> {
        try {
            co_await client.idToken(user, false);
        } catch (const DomainError &) {
            failed = true;
        }
    });
    // Sign-out happens only after the refresh request is held on the server, so it lands
    // mid-request.
    ASSERT_TRUE(Wait::until([&] { return identity.server.heldCount() == 1; }));
    client.signOut();
    // The late token is then delivered, but the pending call must still fail, and so must any
    // later idToken call.
    identity.server.releaseHeld();
    ASSERT_TRUE(Wait::until([&] { return task.isFinished(); }));

    EXPECT_TRUE(failed);
    EXPECT_THROW(idToken(user), DomainError);
}

TEST_F(IdentityServiceTest, UnconfiguredServiceSignsNobodyIn)
{
    // With no options there is no default app. Sign-in fails with a DomainError before any request
    // reaches the server.
    client.configure(std::nullopt);

    EXPECT_FALSE(client.defaultApp().has_value());
    EXPECT_THROW(signIn(IdentityCredential::google(QStringLiteral("a"), QStringLiteral("b"))),
                 DomainError);
    EXPECT_TRUE(identity.server.requests().isEmpty());
}
