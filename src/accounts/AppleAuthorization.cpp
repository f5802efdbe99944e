/*
 * Supplies the Apple sign-in pieces that work on any platform: a shared controller that answers
 * every request with a failure delivered later through the event loop, the joined display name of
 * a person, and the error type's fixed domain.
 */
#include "AppleAuthorization.h"

#include "AppleSignInCoordinator.h"

#include <QCoreApplication>

namespace {

class UnavailableController final : public AppleAuthorizationController {
public:
    void performRequest(const AppleIDRequest &, QPointer<AppleSignInCoordinator> delegate) override
    {
        // The call is queued on the application object, so the error reaches the coordinator only
        // after performRequest has returned, the way an asynchronous sheet would report it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [delegate] {
                // The coordinator is held weakly; if it was destroyed before the queued call runs,
                // nothing is reported.
                if (delegate) {
                    delegate->didCompleteWithError(AppleAuthorizationError(
                        AppleAuthorizationError::failed,
                        QStringLiteral("Sign in with Apple is not available on this platform.")));
                }
            },
            Qt::QueuedConnection);
    }
};

} // namespace

QString PersonNameComponents::formatted() const
{
    QStringList parts;
    for (const auto &part : {givenName, middleName, familyName}) {
        // Absent and blank parts are skipped and each part is trimmed, so given "Ada", no middle
        // name and family " Lovelace " gives "Ada Lovelace" with single blanks.
        const QString text = part.value_or(QString()).trimmed();
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

AppleAuthorizationController &AppleAuthorizationController::unavailable()
{
    static UnavailableController controller;
    return controller;
}

AppleAuthorizationError::AppleAuthorizationError(Code code, QString description)
    : DomainError(QStringLiteral("com.apple.AuthenticationServices.AuthorizationError"), code,
                  std::move(description))
{
}
