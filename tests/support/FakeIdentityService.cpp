/*
 * Scripts the replies of one FakeBackend that stands in for both the identity service and the
 * OAuth token endpoint. Each script method queues a JSON reply for a POST to one path, and url()
 * turns a path into an address on the same local server. Sign-in replies use camel-case keys and
 * give the expiry as a string. Refresh and token replies use snake-case keys. serviceError only
 * builds a reply, which the test then scripts itself.
 */
#include "FakeIdentityService.h"

void FakeIdentityService::scriptSignIn(const QString &idToken, const QString &uid, int expiresIn)
{
    // Only the ID token, uid and lifetime vary here; the expiry goes out as text, so 3600 is sent
    // as "3600".
    server.script(QStringLiteral("POST"), signInPath,
                  FakeReply::json({{QStringLiteral("localId"), uid},
                                   {QStringLiteral("email"), QStringLiteral("ann@example.org")},
                                   {QStringLiteral("idToken"), idToken},
                                   {QStringLiteral("refreshToken"), QStringLiteral("refresh-1")},
                                   {QStringLiteral("expiresIn"), QString::number(expiresIn)}}));
}

void FakeIdentityService::scriptRefresh(const QString &idToken, int expiresIn)
{
    // The user id in this reply is fixed to "uid-1", whatever uid the sign-in was scripted with,
    // and the expiry is again sent as text.
    server.script(QStringLiteral("POST"), refreshPath,
                  FakeReply::json({{QStringLiteral("id_token"), idToken},
                                   {QStringLiteral("refresh_token"), QStringLiteral("refresh-2")},
                                   {QStringLiteral("expires_in"), QString::number(expiresIn)},
                                   {QStringLiteral("user_id"), QStringLiteral("uid-1")}}));
}

FakeReply FakeIdentityService::serviceError(int status, const QString &message)
{
    // The status appears twice: as the HTTP status and as error.code in the body. For example,
    // serviceError(400, m) gives a 400 reply with {"error":{"code":400,"message":m}}.
    return FakeReply::json(
        {{QStringLiteral("error"),
          QJsonObject{{QStringLiteral("code"), status}, {QStringLiteral("message"), message}}}},
        status);
}

void FakeIdentityService::scriptGoogleTokens(const QString &idToken, const QString &accessToken)
{
    // Unlike the refresh reply, expires_in is a JSON number here.
    QJsonObject tokens{{QStringLiteral("access_token"), accessToken},
                       {QStringLiteral("expires_in"), 3599},
                       {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                       {QStringLiteral("scope"), QStringLiteral("openid email profile")}};
    // An empty idToken leaves the id_token key out, so the reply carries only an access token.
    if (!idToken.isEmpty())
        tokens.insert(QStringLiteral("id_token"), idToken);
    server.script(QStringLiteral("POST"), googleTokenPath, FakeReply::json(tokens));
}

QUrl FakeIdentityService::url(const QString &path) const
{
    // Only the path is replaced; the scheme, host and port stay the server's, so endpointBase() is
    // "/v1" on the backend's own port.
    QUrl url = server.baseUrl();
    url.setPath(path);
    return url;
}
