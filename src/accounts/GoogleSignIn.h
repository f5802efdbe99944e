#pragma once

#include "platform/Errors.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <optional>

class QWindow;

// Where and as whom the Google sign-in client signs the user in.
struct GoogleSignInConfiguration {
    QString clientID;
    QString clientSecret;
    QUrl authorizationEndpoint;
    QUrl tokenEndpoint;
};

// A completed Google sign-in. The tokens live in memory only.
struct GoogleSignInResult {
    std::optional<QString> idToken;
    QString accessToken;
};

// The Google sign-in client's own errors.
class GoogleSignInError : public DomainError {
public:
    enum Code { unknown = -1, canceled = -5 };

    GoogleSignInError(Code code, QString description);

    static QString errorDomain();
    static bool isCancellation(const std::exception &error);
};

// What the account manager needs of the Google sign-in client.
class GoogleSignIn {
public:
    virtual ~GoogleSignIn() = default;

    virtual void setConfiguration(GoogleSignInConfiguration configuration) = 0;
    // Signs the user in over `window`; fails with GoogleSignInError::canceled when the user
    // gives up.
    virtual QCoro::Task<GoogleSignInResult> signIn(QWindow *window) = 0;
    virtual void signOut() = 0;
    // Takes a redirect URL opened into the application; false when it is not one of ours.
    virtual bool handle(const QUrl &url) = 0;
};
