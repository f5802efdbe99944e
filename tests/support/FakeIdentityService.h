#pragma once

#include "FakeBackend.h"

#include <QUrl>

// The identity service and Google's token endpoint as tests see them: one FakeBackend on
// 127.0.0.1 answering the paths the two clients call.
class FakeIdentityService {
public:
    static inline const QString signInPath = QStringLiteral("/v1/accounts:signInWithIdp");
    static inline const QString refreshPath = QStringLiteral("/v1/token");
    static inline const QString googleTokenPath = QStringLiteral("/oauth2/token");

    QUrl endpointBase() const { return url(QStringLiteral("/v1")); }
    QUrl tokenEndpoint() const { return url(refreshPath); }
    QUrl googleAuthorizationEndpoint() const { return url(QStringLiteral("/oauth2/auth")); }
    QUrl googleTokenEndpoint() const { return url(googleTokenPath); }

    // A successful sign-in whose ID token lives `expiresIn` seconds.
    void scriptSignIn(const QString &idToken, const QString &uid = QStringLiteral("uid-1"),
                      int expiresIn = 3600);
    void scriptRefresh(const QString &idToken, int expiresIn = 3600);
    // The service's error envelope with `message` (such as "INVALID_IDP_RESPONSE : ...").
    static FakeReply serviceError(int status, const QString &message);
    void scriptGoogleTokens(const QString &idToken, const QString &accessToken);

    FakeBackend server;

private:
    QUrl url(const QString &path) const;
};
