#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <optional>

// The identity service's configuration, read from the JSON file among the resources.
// Empty endpoints fall back to the public services.
struct IdentityServiceOptions {
    QString apiKey;
    QString projectID;
    QString appID;
    // The Google OAuth client of this application; may be empty.
    QString clientID;
    // Google issues desktop clients a secret that cannot stay secret; may be empty.
    QString clientSecret;
    QUrl endpointBase;
    QUrl tokenEndpoint;
    QUrl googleAuthorizationEndpoint;
    QUrl googleTokenEndpoint;

    // None when the text is not a JSON object or names no API key or app identifier.
    static std::optional<IdentityServiceOptions> fromJson(const QByteArray &json);
    // None when the file cannot be read or does not configure an app.
    static std::optional<IdentityServiceOptions> load(const QString &path);
};

// A provider's credential for signing in to the identity service.
struct IdentityCredential {
    enum class Provider { google, apple };

    Provider provider = Provider::google;
    QString idToken;
    QString accessToken; // Google only
    QString rawNonce;    // Apple only

    static IdentityCredential google(QString idToken, QString accessToken);
    static IdentityCredential apple(QString idToken, QString rawNonce);
};

// The user signed in to the identity service.
struct IdentityUser {
    QString uid;
    QString email;
};

// What the account manager needs of the identity service.
class IdentityService {
public:
    virtual ~IdentityService() = default;

    // The configured app; none when the service is not configured.
    virtual std::optional<IdentityServiceOptions> defaultApp() const = 0;
    virtual QCoro::Task<IdentityUser> signIn(IdentityCredential credential) = 0;
    // The identity service's ID token of `user`, refreshed only when expired or forced.
    virtual QCoro::Task<QString> idToken(IdentityUser user, bool forceRefresh) = 0;
    // May throw; callers drop the error.
    virtual void signOut() = 0;
};
