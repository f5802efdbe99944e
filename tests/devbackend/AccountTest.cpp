/*
 * Runs the account flows against the dev backend: sign-in by e-mail code, profile and device
 * operations, account deletion, exchange of identity tokens, and the JSON errors of refused
 * requests. DevBackendAccountTest wires an AuthManager to the backend with a fixed host name and
 * clears the stored session before and after each test. Its signIn reads the code from the
 * backend's console through codeFor and waits until the console logs the account fetch.
 * accountStatus and unsignedIdentityToken let tests talk to the backend through the raw client
 * instead.
 */
#include "DevBackendFixture.h"
#include "accounts/AuthManager.h"
#include "core/SessionStore.h"
#include "support/TestSupport.h"

#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// The message every request with a refused token gets in the error table below.
const QString expiredSession = u"Your session has expired. Please sign in again."_s;

// The account manager as the app wires it, talking to the dev backend.
class DevBackendAccountTest : public DevBackendTest {
protected:
    DevBackendAccountTest()
    {
        // Cleared first so that each test starts with no stored session.
        SessionStore::clearSession();
        AuthManager::Services services = AuthManager::Services::standard();
        // A fixed host name, so the device label the backend records is known in advance: "Ann's
        // Laptop".
        services.hostName = []() -> QCoro::Task<QString> { co_return u"Ann's Laptop"_s; };
        auth = std::make_unique<AuthManager>(services);
        auth->setBaseURL(backend.baseUrl());
        // The installation's token, which sign-in links to the account; the tests later find it as
        // the only device.
        auth->setAppAccountToken(installID);
    }
    ~DevBackendAccountTest() override
    {
        // The manager goes first and pending work is drained before the store is cleared, so the
        // clear comes after anything the manager left behind has run.
        auth.reset();
        Wait::drain();
        SessionStore::clearSession();
    }

    // Signs in with the code the console shows and waits for the background refresh.
    void signIn()
    {
        Wait::result(auth->sendCode(u" Ann@Example.org "_s));
        const auto code = codeFor(u"sign-in code"_s, u"ann@example.org"_s);
        ASSERT_TRUE(code);
        Wait::result(auth->verifyCode(*code));
        ASSERT_TRUE(auth->isAuthenticated());
        // Sign-in starts an account fetch in the background; a logged "GET /api/account 200" line
        // shows it finished.
        ASSERT_TRUE(Wait::until(
            [this] { return !linesStartingWith(u"GET /api/account 200"_s).isEmpty(); }));
    }

    std::unique_ptr<AuthManager> auth;
};

// The account request of `token`, answered or refused.
int accountStatus(const APIClient &client, const QString &token)
{
    // 200 when the request succeeds, otherwise the status of the APIError; any other exception
    // passes through to the test.
    try {
        Wait::result(client.get<AccountResponse>(u"/api/account"_s, token));
        return 200;
    } catch (const APIError &error) {
        return error.status();
    }
}

// Builds a token of three dot-separated parts: a header naming no algorithm, the claims, and an
// empty signature. Each part is Base64url without padding, so the string ends in a lone dot.
QString unsignedIdentityToken(const QJsonObject &claims)
{
    const auto part = [](const QByteArray &bytes) {
        return QString::fromLatin1(
            bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return part(R"({"alg":"none"})") + u'.' + part(QJsonDocument(claims).toJson()) + u'.';
}

} // namespace

// The request's reply carries as devCode the same code the console prints for that address.
TEST_F(DevBackendTest, SendCodeReplyCarriesTheCodeTheConsoleShows)
{
    const auto reply = Wait::result(client.send<EmailRequestResponse>(client.makeRequest(
        "POST", u"/api/auth/email/request"_s, QJsonObject{{"email"_L1, "bo@example.org"_L1}})));

    EXPECT_TRUE(reply.ok);
    EXPECT_EQ(reply.devCode, codeFor(u"sign-in code"_s, u"bo@example.org"_s));
}

TEST_F(DevBackendAccountTest, SignsInByEmailCodeAndLinksThisInstallation)
{
    Wait::result(auth->sendCode(u"ann@example.org"_s));
    // A wrong code leaves the user signed out and sets the message the user sees.
    Wait::result(auth->verifyCode(u"not-the-code"_s));
    EXPECT_EQ(auth->errorMessage(), u"That code is not valid. Request a new one."_s);
    EXPECT_FALSE(auth->isAuthenticated());

    signIn();
    Wait::result(auth->loadDevices());

    ASSERT_TRUE(auth->currentUser());
    EXPECT_EQ(auth->currentUser()->email, u"ann@example.org"_s);
    EXPECT_TRUE(auth->currentUser()->emailVerified);
    EXPECT_EQ(auth->currentUser()->providers, QStringList{u"email"_s});
    ASSERT_EQ(auth->devices().size(), 1);
    EXPECT_EQ(auth->devices().first().token, installID);
    EXPECT_EQ(auth->devices().first().displayLabel(), u"Ann's Laptop"_s);
    EXPECT_EQ(auth->devices().first().platform, u"macOS"_s);
    EXPECT_TRUE(auth->devices().first().isCurrent);
}

TEST_F(DevBackendAccountTest, RunsTheAccountOperationsUntilTheAccountIsDeleted)
{
    signIn();
    // Kept so the end of the test can check that this token is refused once the account is gone.
    const QString firstToken = auth->token().value_or(QString());

    // The name comes back trimmed: " Ann B " is stored as "Ann B".
    EXPECT_TRUE(Wait::result(auth->updateDisplayName(u" Ann B "_s)));
    EXPECT_EQ(auth->currentUser()->displayName, u"Ann B"_s);

    Wait::result(auth->requestAttachEmail(u"ann.b@example.org"_s));
    const auto code = codeFor(u"e-mail attach code"_s, u"ann.b@example.org"_s);
    ASSERT_TRUE(code);
    EXPECT_TRUE(Wait::result(auth->verifyAttachEmail(*code)));
    EXPECT_EQ(auth->currentUser()->email, u"ann.b@example.org"_s);
    // Attaching an address hands out a new session token.
    EXPECT_NE(auth->token(), firstToken);

    Wait::result(auth->loadDevices());
    // Removing the one linked installation leaves an empty device list.
    EXPECT_TRUE(Wait::result(auth->removeDevice(installID)));
    EXPECT_TRUE(auth->devices().isEmpty());

    EXPECT_TRUE(Wait::result(auth->deleteAccount()));
    EXPECT_FALSE(auth->isAuthenticated());
    // After deletion the first session's token gets 401 on the account request.
    EXPECT_EQ(accountStatus(client, firstToken), 401);
}

TEST_F(DevBackendTest, ExchangesAnIdentityTokenForASession)
{
    // Mixed-case address and a provider given as a domain; the reply lower-cases the address and
    // names the provider "google".
    const QJsonObject claims{
        {"sub"_L1, "g-1"_L1},
        {"email"_L1, "Bo@Example.org"_L1},
        {"firebase"_L1, QJsonObject{{"sign_in_provider"_L1, "google.com"_L1}}}};
    const auto exchange = [this](const QString &idToken) {
        return client.send<AuthTokenResponse>(client.makeRequest(
            "POST", u"/api/auth/firebase"_s,
            QJsonObject{{"idToken"_L1, idToken}, {"appAccountToken"_L1, installID}}));
    };

    const auto reply = Wait::result(exchange(unsignedIdentityToken(claims)));

    EXPECT_EQ(reply.user.email, u"bo@example.org"_s);
    EXPECT_EQ(reply.user.providers, QStringList{u"google"_s});
    EXPECT_EQ(reply.user.appAccountToken, installID);
    EXPECT_EQ(accountStatus(client, reply.token), 200);
    // A string that is not a token at all must be refused with 401, not accepted.
    try {
        Wait::result(exchange(u"not-a-token"_s));
        ADD_FAILURE() << "a malformed identity token was taken";
    } catch (const APIError &error) {
        EXPECT_EQ(error.status(), 401);
    }
}

TEST_F(DevBackendTest, AnIdentityWithoutAnAddressHasASyntheticOneUntilOneIsAttached)
{
    // The claims carry no address, so the backend makes one from the user's id; attaching a real
    // one later replaces it.
    const QJsonObject claims{{"sub"_L1, "a-1"_L1},
                             {"firebase"_L1, QJsonObject{{"sign_in_provider"_L1, "apple.com"_L1}}}};
    const auto reply = Wait::result(client.send<AuthTokenResponse>(
        client.makeRequest("POST", u"/api/auth/firebase"_s,
                           QJsonObject{{"idToken"_L1, unsignedIdentityToken(claims)}})));
    EXPECT_EQ(reply.user.email, reply.user.id + u"@users.halvex.invalid"_s);
    EXPECT_EQ(reply.user.providers, QStringList{u"apple"_s});

    Wait::result(client.postNoContent(u"/api/auth/email/attach/request"_s,
                                      QJsonObject{{"email"_L1, "cy@example.org"_L1}}, reply.token));
    const auto code = codeFor(u"e-mail attach code"_s, u"cy@example.org"_s);
    ASSERT_TRUE(code);
    const auto attached =
        Wait::result(client.verifyEmailAttach(reply.token, u"cy@example.org"_s, *code));
    EXPECT_EQ(attached.user.email, u"cy@example.org"_s);
}

TEST_F(DevBackendTest, RefusedRequestsAnswerTheirStatusWithAJsonError)
{
    // Forty-three 'A's and one '=' make 44 Base64 characters, which decode to 32 bytes, so the key
    // passes the length check and only the token decides the outcome.
    const QString someKey = QString(43, u'A') + u'=';
    const QJsonObject connect{{"nodeAddress"_L1, "node1unknown"_L1},
                              {"wgPublicKey"_L1, someKey},
                              {"allowFailover"_L1, false},
                              {"appAccountToken"_L1, installID}};
    QJsonObject shortKey = connect;
    // Eight Base64 characters with one '=' decode to only 5 bytes, short of the 32 a key needs.
    shortKey.insert("wgPublicKey"_L1, "c2hvcnQ="_L1);
    const QJsonObject email{{"email"_L1, "ann@example.org"_L1}};
    const QString devices = u"/api/account/devices?appAccountToken="_s + installID;
    // An empty body or token means the request is sent without one; "status" and "message" are
    // what the error must carry.
    const struct {
        QByteArray method;
        QString path;
        std::optional<QJsonObject> body;
        std::optional<QString> token;
        int status;
        QString message;
    } cases[] = {
        {"GET", u"/api/account"_s, {}, u"wrong"_s, 401, expiredSession},
        {"GET", u"/api/account"_s, {}, {}, 401, u"Sign in first."_s},
        {"DELETE", u"/api/account"_s, {}, u"wrong"_s, 401, expiredSession},
        {"GET", devices, {}, u"wrong"_s, 401, expiredSession},
        {"POST", u"/api/account/devices/remove"_s, QJsonObject{{"appAccountToken"_L1, installID}},
         u"wrong"_s, 401, expiredSession},
        {"POST", u"/api/auth/link"_s, QJsonObject{}, u"wrong"_s, 401, expiredSession},
        {"POST", u"/api/auth/profile"_s, QJsonObject{{"displayName"_L1, "Ann"_L1}}, u"wrong"_s, 401,
         expiredSession},
        {"POST", u"/api/auth/email/attach/request"_s, email, u"wrong"_s, 401, expiredSession},
        {"POST", u"/api/auth/email/attach/verify"_s, email, u"wrong"_s, 401, expiredSession},
        {"POST", u"/api/connect/async"_s, connect, u"wrong"_s, 401, expiredSession},
        {"POST", u"/api/connect"_s, connect, u"wrong"_s, 401, expiredSession},
        {"POST",
         u"/api/connect/async"_s,
         shortKey,
         {},
         400,
         u"wgPublicKey must be a 32-byte key in Base64."_s},
        {"POST",
         u"/api/auth/email/request"_s,
         QJsonObject{{"email"_L1, "ann"_L1}},
         {},
         400,
         u"Enter a valid email address."_s},
        {"GET", u"/api/connect/status/no-such-job"_s, {}, {}, 404, u"No such connect job."_s},
        {"PUT", u"/api/account"_s, {}, {}, 405, u"Method not allowed."_s},
        {"GET", u"/api/unknown"_s, {}, {}, 404, u"Not found."_s},
    };
    // Each case must fail with an APIError; a reply without error counts as a failure.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.method.toStdString() + ' ' + c.path.toStdString());
        try {
            Wait::result(
                client.sendNoContent(client.makeRequest(c.method, c.path, c.body, c.token)));
            ADD_FAILURE() << "accepted";
        } catch (const APIError &error) {
            EXPECT_EQ(error.status(), c.status);
            EXPECT_EQ(error.message(), c.message);
        }
    }
}
