/*
 * Turns the identity service's JSON configuration into options, filling any missing or blank
 * endpoint with the public default, and builds provider credentials that carry only the fields
 * that provider uses.
 */
#include "IdentityService.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString text(const QJsonObject &object, const char *key)
{
    // A missing or non-string value gives an empty text, and so does one of only spaces.
    return object.value(QLatin1String(key)).toString().trimmed();
}

QUrl endpoint(const QJsonObject &object, const char *key, const char *fallback)
{
    const QString configured = text(object, key);
    // The fallback also covers a value of only spaces, since text() has already trimmed it.
    return QUrl(configured.isEmpty() ? QString::fromLatin1(fallback) : configured);
}

} // namespace

std::optional<IdentityServiceOptions> IdentityServiceOptions::fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    IdentityServiceOptions options;
    options.apiKey = text(object, "apiKey");
    options.projectID = text(object, "projectId");
    options.appID = text(object, "appId");
    options.clientID = text(object, "clientId");
    options.clientSecret = text(object, "clientSecret");
    options.endpointBase =
        endpoint(object, "endpointBase", "https://identitytoolkit.googleapis.com/v1");
    options.tokenEndpoint =
        endpoint(object, "tokenEndpoint", "https://securetoken.googleapis.com/v1/token");
    options.googleAuthorizationEndpoint = endpoint(object, "googleAuthorizationEndpoint",
                                                   "https://accounts.google.com/o/oauth2/v2/auth");
    options.googleTokenEndpoint =
        endpoint(object, "googleTokenEndpoint", "https://oauth2.googleapis.com/token");
    // Only these two are required; the project, client ID and client secret may stay empty.
    if (options.apiKey.isEmpty() || options.appID.isEmpty())
        return std::nullopt;
    return options;
}

std::optional<IdentityServiceOptions> IdentityServiceOptions::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromJson(file.readAll());
}

IdentityCredential IdentityCredential::google(QString idToken, QString accessToken)
{
    // The fields are, in order, provider, ID token, access token and nonce; the field the provider
    // does not use stays empty.
    return {Provider::google, std::move(idToken), std::move(accessToken), {}};
}

IdentityCredential IdentityCredential::apple(QString idToken, QString rawNonce)
{
    return {Provider::apple, std::move(idToken), {}, std::move(rawNonce)};
}
