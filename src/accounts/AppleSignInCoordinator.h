#pragma once

#include "AppleAuthorization.h"

#include <QObject>
#include <QWindow>
#include <functional>
#include <memory>

// The delegate of one Apple ID request: hands a received Apple credential, with the raw nonce
// of the request, to `onSuccess`. Failures of the request are ignored.
class AppleSignInCoordinator : public QObject {
    Q_OBJECT
public:
    using SuccessHandler = std::function<void(const QString &identityToken, const QString &rawNonce,
                                              const std::optional<PersonNameComponents> &fullName,
                                              const std::optional<QString> &email)>;

    AppleSignInCoordinator(QString rawNonce, SuccessHandler onSuccess);
    ~AppleSignInCoordinator() override;

    const QString &rawNonce() const { return m_rawNonce; }

    void didCompleteWithAuthorization(const AppleAuthorization &authorization);
    void didCompleteWithError(const Error &error);
    QWindow *presentationAnchor();

    void handleAuthorization(const AppleAuthorization &authorization);

private:
    QString m_rawNonce;
    SuccessHandler m_onSuccess;
    std::unique_ptr<QWindow> m_fallbackAnchor;
};
