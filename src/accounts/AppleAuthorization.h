#pragma once

#include "platform/Errors.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <optional>

class AppleSignInCoordinator;

// The parts of a person's name that Sign in with Apple may share.
struct PersonNameComponents {
    std::optional<QString> namePrefix;
    std::optional<QString> givenName;
    std::optional<QString> middleName;
    std::optional<QString> familyName;
    std::optional<QString> nameSuffix;
    std::optional<QString> nickname;

    // The full name in the default style: given, middle and family name, blank-separated.
    QString formatted() const;
};

// The credential an Apple ID authorization delivers.
struct AppleIDCredential {
    std::optional<QByteArray> identityToken;
    std::optional<PersonNameComponents> fullName;
    std::optional<QString> email;
};

// A completed authorization; without an Apple ID credential it carries another kind of
// credential, which this application does not use.
struct AppleAuthorization {
    std::optional<AppleIDCredential> appleIDCredential;
};

// An Apple ID request: the scopes asked for, in order, and the hashed nonce.
struct AppleIDRequest {
    enum class Scope { fullName, email };

    QList<Scope> requestedScopes;
    QString nonce;
};

// Runs an Apple ID request and reports its outcome to the coordinator, later, on the main
// thread. The coordinator is held weakly, like the system controller holds its delegate.
class AppleAuthorizationController {
public:
    virtual ~AppleAuthorizationController() = default;

    virtual void performRequest(const AppleIDRequest &request,
                                QPointer<AppleSignInCoordinator> delegate) = 0;

    // This platform has no Sign in with Apple sheet: every request fails.
    static AppleAuthorizationController &unavailable();
};

// The failure the platform reports for an Apple ID request it cannot perform.
class AppleAuthorizationError : public DomainError {
public:
    enum Code { unknown = 1000, canceled = 1001, failed = 1004 };

    AppleAuthorizationError(Code code, QString description);
};
