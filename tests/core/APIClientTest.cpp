/*
 * Tests APIClient against FakeBackend, a local HTTP server whose replies are scripted per method
 * and path and whose requests are recorded. Separate plain tests cover URL joining, base-URL
 * parsing and error mapping. Most tests build a client from the backend's base URL, script a
 * reply, await the client's task with Wait::result, and then inspect the recorded request or the
 * thrown error. expectThrows hands back the caught error of the wanted type so its code, status or
 * message can be checked. The cases fix which headers the client sets, which statuses count as
 * success, how error bodies become messages, and how redirects, transport failures and
 * cancellation surface.
 */
#include "core/APIClient.h"

#include "support/FakeBackend.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Headers the HTTP stack adds by itself; everything else was set by the client.
QMap<QByteArray, QByteArray> programHeaders(const RecordedRequest &request)
{
    // Lower-case names, the form in which the recorded headers are keyed.
    static const QList<QByteArray> stack = {
        "accept-encoding", "accept-language", "connection", "content-length", "host", "user-agent"};
    QMap<QByteArray, QByteArray> headers = request.headers;
    for (const QByteArray &name : stack)
        headers.remove(name);
    return headers;
}

// A user object shared by the account and token replies; the tests only read its id back.
const QJsonObject userJson{{"id"_L1, "u-1"_L1},
                           {"email"_L1, "ann@example.org"_L1},
                           {"emailVerified"_L1, true},
                           {"providers"_L1, QJsonArray{"email"_L1}}};

// Runs call and returns the error if it is a T. Any other std::exception is reported and rethrown,
// and a call that throws nothing is reported and turned into a logic_error, so the caller never
// goes on with a made-up value.
template<typename T> T expectThrows(const std::function<void()> &call)
{
    try {
        call();
    } catch (const T &error) {
        return error;
    } catch (const std::exception &other) {
        ADD_FAILURE() << "unexpected error: " << other.what();
        throw;
    }
    ADD_FAILURE() << "no error";
    throw std::logic_error("no error");
}

class APIClientTest : public ::testing::Test {
protected:
    // Builds a fresh client for the backend's base URL on each call.
    APIClient client() const { return APIClient(backend.baseUrl()); }

    FakeBackend backend;
};

} // namespace

TEST(APIClientURL, JoinsOnePathToTheBase)
{
    // The path is appended to the base as text: one trailing slash of the base is dropped (a
    // double slash keeps one), a base path such as /v1/ stays in front, and the query passes
    // through. A space or a bad percent escape in the path, or an empty base, gives an empty URL.
    const struct {
        const char *base;
        const char *path;
        const char *url; // empty: does not parse
    } cases[] = {
        {"https://api.example.org/", "/api/wallet", "https://api.example.org/api/wallet"},
        {"https://api.example.org//", "/api/wallet", "https://api.example.org//api/wallet"},
        {"https://api.example.org", "/api/wallet", "https://api.example.org/api/wallet"},
        {"https://api.example.org/v1/", "/api/nodes?force=1",
         "https://api.example.org/v1/api/nodes?force=1"},
        {"https://api.example.org", "/api/account/devices?appAccountToken=6F1C-AB",
         "https://api.example.org/api/account/devices?appAccountToken=6F1C-AB"},
        {"https://api.example.org", "/api/a b", ""},
        {"https://api.example.org", "/api/%zz", ""},
        {"", "/api/wallet", ""},
    };
    for (const auto &c : cases) {
        // An empty QUrl prints as an empty string, which is how the unparsable cases compare.
        const QUrl url = APIClient(QUrl(QString::fromUtf8(c.base))).url(QString::fromUtf8(c.path));
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromUtf8(c.url))
            << c.base << " + " << c.path;
    }
}

TEST(APIClientURL, BaseURLTextAcceptsHttpsAndLoopbackHttp)
{
    // Spaces and tabs around the text are trimmed, and so are Unicode spaces such as no-break and
    // ideographic ones, but a line separator or a newline rejects it. Plain http is accepted only
    // for loopback: any 127.x address, ::1 and localhost, not a host name that only begins with
    // 127.0.0.1.
    const struct {
        const char *text;
        const char *base; // empty: no client
    } cases[] = {
        {" \thttps://api.example.org/ \t", "https://api.example.org/"},
        {"\u00A0\u3000https://api.example.org\u2003", "https://api.example.org"},
        {"https://api.example.org\u2028", ""},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://127.9.9.9", "http://127.9.9.9"},
        {"http://[::1]:8080", "http://[::1]:8080"},
        {"http://localhost:8080", "http://localhost:8080"},
        {"http://api.example.org", ""},
        {"http://127.0.0.1.example.org", ""},
        {"ftp://api.example.org", ""},
        {"\nhttps://api.example.org", ""},
        {"api.example.org", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        // fromBaseURLText returns nothing when it rejects the text, and that compares as an empty
        // string.
        const auto client = APIClient::fromBaseURLText(QString::fromUtf8(c.text));
        EXPECT_EQ(client ? client->baseURL().toString() : QString(), QString::fromUtf8(c.base))
            << c.text;
    }
}

TEST_F(APIClientTest, UnusableRequestSendsNothing)
{
    const APIClient api = client();
    // Both requests are rejected with badURL before anything is sent: one has a path that does not
    // parse, the other a bearer token whose CR LF would start a new header line.
    const struct {
        const char *name;
        APIClient::Request request;
    } cases[] = {
        {"unparsable path", api.makeRequest("GET", u"/api/a b"_s)},
        {"line break in token", api.makeRequest("GET", u"/api/account"_s, {}, u"t\r\nX-A: 1"_s)},
    };
    for (const auto &c : cases) {
        const auto error =
            expectThrows<URLError>([&] { Wait::result(api.sendNoContent(c.request)); });
        EXPECT_EQ(error.code(), URLError::Code::badURL) << c.name;
    }
    Wait::drain();
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(APIClientTest, SetsOnlyContentTypeAndAuthorization)
{
    const APIClient api = client();
    const QByteArray json = "application/json";
    // Content-Type is set only when there is a JSON body, which here is only POST, and
    // Authorization only when a bearer token is given; every other header comes from the HTTP
    // stack.
    const struct {
        QByteArray method;
        std::optional<QString> bearer;
        QMap<QByteArray, QByteArray> headers;
    } cases[] = {
        {"GET", std::nullopt, {}},
        {"GET", u"tok"_s, {{"authorization", "Bearer tok"}}},
        {"POST", std::nullopt, {{"content-type", json}}},
        {"POST", u"tok"_s, {{"content-type", json}, {"authorization", "Bearer tok"}}},
        {"DELETE", u"tok"_s, {{"authorization", "Bearer tok"}}},
    };
    for (const auto &c : cases) {
        // The same path is scripted again for each method, and the last recorded request is the
        // one just sent.
        backend.script(QString::fromLatin1(c.method), u"/h"_s, FakeReply::raw(204, {}));
        const std::optional<QJsonObject> body =
            c.method == "POST" ? std::optional(QJsonObject()) : std::nullopt;
        Wait::result(api.sendNoContent(api.makeRequest(c.method, u"/h"_s, body, c.bearer)));
        EXPECT_EQ(programHeaders(backend.requests().last()), c.headers) << c.method.constData();
    }
}

TEST_F(APIClientTest, OnlyStatus200To299Succeeds)
{
    const APIClient api = client();
    // Statuses 299 and 300 mark the edges, so success is exactly 200 to 299; for any other status
    // the plain-text body becomes the error's message.
    for (const int status : {200, 204, 299, 300, 400, 401, 404, 409, 500, 503}) {
        backend.script(u"GET"_s, u"/s"_s, FakeReply::raw(status, "ok", "text/plain"));
        const auto send = [&] { Wait::result(api.sendNoContent(api.makeRequest("GET", u"/s"_s))); };
        if (status <= 299) {
            EXPECT_NO_THROW(send()) << status;
            continue;
        }
        const auto error = expectThrows<APIError>(send);
        EXPECT_EQ(error.status(), status);
        EXPECT_EQ(error.message(), u"ok"_s);
    }
}

TEST(APIClientErrors, MapsEveryBodyKind)
{
    // Only a JSON object whose error member is a string yields that string. Any other body that is
    // valid UTF-8 is kept word for word as the message, and invalid UTF-8 gives an empty message.
    // Every case is badResponse with the status passed in.
    const struct {
        const char *name;
        QByteArray body;
        QString message;
    } cases[] = {
        {"error text", R"({"error":"Invalid code"})", u"Invalid code"_s},
        {"empty error text", R"({"error":""})", u""_s},
        {"null error", R"({"error":null})", uR"({"error":null})"_s},
        {"error not text", R"({"error":{"code":7}})", uR"({"error":{"code":7}})"_s},
        {"no error member", R"({"message":"x"})", uR"({"message":"x"})"_s},
        {"array", R"(["error"])", uR"(["error"])"_s},
        {"html", "<html><body>Bad gateway</body></html>",
         u"<html><body>Bad gateway</body></html>"_s},
        {"utf-8 text", "Überlastet", u"Überlastet"_s},
        {"invalid utf-8", "bad \xff\xfe body", u""_s},
        {"empty", "", u""_s},
    };
    for (const auto &c : cases) {
        const APIError error = APIClient::makeError(502, c.body);
        EXPECT_EQ(error.kind(), APIError::Kind::badResponse) << c.name;
        EXPECT_EQ(error.status(), 502) << c.name;
        EXPECT_EQ(error.message(), c.message) << c.name;
    }
    // The description is the status after "Server error" plus a colon and a space, even when the
    // message is empty.
    EXPECT_EQ(APIClient::makeError(400, R"({"error":""})").localizedDescription(),
              u"Server error 400: "_s);
}

TEST_F(APIClientTest, TypedSendNeedsABody)
{
    const APIClient api = client();
    // A typed fetch needs a JSON body, so a 204 with no body and a truncated body both throw
    // DecodingError, while sendNoContent accepts the same 204.
    backend.script(u"GET"_s, u"/api/wallet"_s, FakeReply::raw(204, {}));
    expectThrows<DecodingError>([&] { Wait::result(api.fetchWallet()); });
    EXPECT_NO_THROW(Wait::result(api.sendNoContent(api.makeRequest("GET", u"/api/wallet"_s))));

    backend.script(u"GET"_s, u"/api/wallet"_s, FakeReply::raw(200, R"({"hasWallet":tr)"));
    expectThrows<DecodingError>([&] { Wait::result(api.fetchWallet()); });
}

// The bearer token must never reach another origin: such a redirect is not followed, and the
// redirect reply itself is the failed reply.
TEST_F(APIClientTest, RedirectsAreFollowedOnlyWithinTheBackend)
{
    // A second server with another origin, scripted with the same reply, so that following a
    // redirect to it would have succeeded.
    FakeBackend elsewhere;
    const FakeReply account = FakeReply::json({{"user"_L1, userJson}});
    elsewhere.script(u"GET"_s, u"/api/account"_s, account);
    backend.script(u"GET"_s, u"/api/account"_s, account);
    backend.script(u"GET"_s, u"/api/old"_s,
                   FakeReply::redirect(backend.baseUrl().resolved(QUrl(u"/api/account"_s))));
    backend.script(u"GET"_s, u"/api/away"_s,
                   FakeReply::redirect(elsewhere.baseUrl().resolved(QUrl(u"/api/account"_s))));
    const APIClient api = client();

    // The redirect within the backend is followed and keeps the Authorization header.
    EXPECT_EQ(Wait::result(api.get<AccountResponse>(u"/api/old"_s, u"tok"_s)).user.id, u"u-1"_s);
    const QList<RecordedRequest> followed = backend.requestsTo(u"GET"_s, u"/api/account"_s);
    ASSERT_EQ(followed.size(), 1);
    EXPECT_EQ(followed.first().header("Authorization"), "Bearer tok");

    const auto error = expectThrows<APIError>(
        [&] { Wait::result(api.get<AccountResponse>(u"/api/away"_s, u"tok"_s)); });
    // The redirect to the other origin is not followed: its 302 itself becomes the APIError, and
    // the other server records no request.
    EXPECT_EQ(error.status(), 302);
    Wait::drain();
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST_F(APIClientTest, ErrorReplyBecomesBadResponse)
{
    backend.script(u"POST"_s, u"/api/auth/profile"_s, FakeReply::error(400, u"Name too long"_s));
    const auto error =
        expectThrows<APIError>([&] { Wait::result(client().updateProfile(u"t"_s, u"x"_s)); });
    EXPECT_EQ(error.localizedDescription(), u"Server error 400: Name too long"_s);
}

TEST(APIClientTransport, NonHttpReplyHasStatusZero)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(u"api"_s));
    QFile file(root.filePath(u"api/wallet"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"error":"from a file"})");
    file.close();

    // A file: base URL makes the client read a local file, which has no HTTP status, so status 0
    // is reported and the file's JSON error text still becomes the message.
    const APIClient api(QUrl::fromLocalFile(root.path()));
    const auto error = expectThrows<APIError>(
        [&] { Wait::result(api.sendNoContent(api.makeRequest("GET", u"/api/wallet"_s))); });
    EXPECT_EQ(error.localizedDescription(), u"Server error 0: from a file"_s);
}

TEST_F(APIClientTest, TransportFailureIsAURLError)
{
    const APIClient api = client();
    // With the backend stopped nothing accepts the connection, and that failure maps to
    // cannotConnectToHost.
    backend.stop();
    const auto error = expectThrows<URLError>([&] { Wait::result(api.fetchWallet()); });
    EXPECT_EQ(error.code(), URLError::Code::cannotConnectToHost);
}

TEST_F(APIClientTest, CancellationAbortsTheRequest)
{
    const APIClient api = client();
    // held() keeps the reply back, so the request is still open when cancel runs.
    backend.script(u"GET"_s, u"/api/nodes"_s, FakeReply::json({}).held());
    CancellationSource source;
    auto running = api.fetchNodes(false, source.token());
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    source.cancel();
    const auto error = expectThrows<URLError>([&] { Wait::result(std::move(running)); });
    EXPECT_EQ(error.code(), URLError::Code::cancelled);

    // A token that is already cancelled makes the next call fail without sending anything, so the
    // backend still counts one request.
    expectThrows<URLError>([&] { Wait::result(api.fetchWallet(source.token())); });
    Wait::drain();
    EXPECT_EQ(backend.requests().size(), 1);
    backend.releaseHeld(); // the client has gone; there is nobody to answer
}

TEST_F(APIClientTest, EndpointRequests)
{
    using Call = std::function<QCoro::Task<void>(const APIClient &)>;
    // Wraps a typed task as Task<void> so that every case fits the one Call signature.
    const auto discard = [](auto task) -> QCoro::Task<void> { co_await std::move(task); };
    const QJsonObject tokenReply{{"token"_L1, "new"_L1}, {"user"_L1, userJson}};
    // Each case names the call and the method, path and query the backend must see, with the
    // Authorization value (empty when none is sent) and the JSON body, or nullopt when the body
    // must be empty.
    const struct {
        const char *name;
        Call call;
        const char *method;
        const char *path;
        const char *query;
        FakeReply reply;
        QByteArray authorization;
        std::optional<QJsonObject> body;
    } cases[] = {
        {"wallet",
         [&](const APIClient &api) { return discard(api.fetchWallet()); },
         "GET",
         "/api/wallet",
         "",
         FakeReply::json({{"hasWallet"_L1, true}}),
         {},
         std::nullopt},
        {"nodes",
         [&](const APIClient &api) { return discard(api.fetchNodes(false)); },
         "GET",
         "/api/nodes",
         "",
         FakeReply::json({{"count"_L1, 0}, {"nodes"_L1, QJsonArray()}}),
         {},
         std::nullopt},
        {"nodes forced",
         [&](const APIClient &api) { return discard(api.fetchNodes(true)); },
         "GET",
         "/api/nodes",
         "force=1",
         FakeReply::json({{"count"_L1, 0}, {"nodes"_L1, QJsonArray()}}),
         {},
         std::nullopt},
        {"disconnect",
         [](const APIClient &api) { return api.disconnect(u"s-1"_s); },
         "POST",
         "/api/disconnect",
         "",
         FakeReply::raw(200, {}),
         {},
         QJsonObject{{"sessionId"_L1, "s-1"_L1}}},
        {"profile",
         [&](const APIClient &api) { return discard(api.updateProfile(u"tok"_s, u"Ann"_s)); },
         "POST", "/api/auth/profile", "", FakeReply::json({{"user"_L1, userJson}}), "Bearer tok",
         QJsonObject{{"displayName"_L1, "Ann"_L1}}},
        {"attach e-mail",
         [&](const APIClient &api) {
             return discard(api.verifyEmailAttach(u"tok"_s, u"a@b.org"_s, u"123456"_s));
         },
         "POST", "/api/auth/email/attach/verify", "", FakeReply::json(tokenReply), "Bearer tok",
         QJsonObject{{"email"_L1, "a@b.org"_L1}, {"code"_L1, "123456"_L1}}},
        {"devices",
         [&](const APIClient &api) {
             return discard(api.get<AccountDevicesResponse>(
                 u"/api/account/devices?appAccountToken=6F1C-AB"_s, u"tok"_s));
         },
         "GET", "/api/account/devices", "appAccountToken=6F1C-AB",
         FakeReply::json({{"devices"_L1, QJsonArray()}}), "Bearer tok", std::nullopt},
        {"link",
         [](const APIClient &api) {
             return api.postNoContent(u"/api/auth/link"_s, {{"platform"_L1, "macOS"_L1}}, u"tok"_s);
         },
         "POST", "/api/auth/link", "", FakeReply::raw(204, {}), "Bearer tok",
         QJsonObject{{"platform"_L1, "macOS"_L1}}},
        {"delete account",
         [](const APIClient &api) { return api.del(u"/api/account"_s, u"tok"_s); }, "DELETE",
         "/api/account", "", FakeReply::raw(204, {}), "Bearer tok", std::nullopt},
    };
    const APIClient api = client();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        backend.script(QString::fromLatin1(c.method), QString::fromLatin1(c.path), c.reply);
        // ASSERT ends the test at the first failing call, so later cases never read a request left
        // by an earlier one.
        ASSERT_NO_THROW(Wait::result(c.call(api)));
        const RecordedRequest &sent = backend.requests().last();
        EXPECT_EQ(sent.method, QString::fromLatin1(c.method));
        EXPECT_EQ(sent.path, QString::fromLatin1(c.path));
        // The query is recorded apart from the path, so force=1 and the token query are checked on
        // their own.
        EXPECT_EQ(sent.query, QString::fromLatin1(c.query));
        EXPECT_EQ(sent.header("Authorization"), c.authorization);
        if (c.body)
            EXPECT_EQ(sent.json(), *c.body);
        else
            EXPECT_TRUE(sent.body.isEmpty());
    }
}
