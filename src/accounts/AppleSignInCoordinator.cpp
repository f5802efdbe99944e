/*
 * Receives the outcome of one Apple ID request. A success is checked step by step down to a UTF-8
 * identity token, which goes with the raw nonce to the success handler. Errors and incomplete
 * credentials end silently. It also supplies the window a sheet is anchored to.
 */
#include "AppleSignInCoordinator.h"

#include "AuthManager.h"

#include <QStringDecoder>

namespace {

// Returns none, rather than text with replacement characters, when the token bytes are not valid
// UTF-8.
std::optional<QString> decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

AppleSignInCoordinator::AppleSignInCoordinator(QString rawNonce, SuccessHandler onSuccess)
    : m_rawNonce(std::move(rawNonce))
    , m_onSuccess(std::move(onSuccess))
{
}

AppleSignInCoordinator::~AppleSignInCoordinator() = default;

void AppleSignInCoordinator::didCompleteWithAuthorization(const AppleAuthorization &authorization)
{
    handleAuthorization(authorization);
}

void AppleSignInCoordinator::didCompleteWithError(const Error &)
{
    // A closed sheet or a failed request leaves the sign-in screen as it was.
}

QWindow *AppleSignInCoordinator::presentationAnchor()
{
    if (QWindow *window = AuthManager::presentingWindow())
        return window;
    // With no application window, a private window is created once and owned by the coordinator,
    // so the same pointer is returned on later calls.
    if (!m_fallbackAnchor)
        m_fallbackAnchor = std::make_unique<QWindow>();
    return m_fallbackAnchor.get();
}

void AppleSignInCoordinator::handleAuthorization(const AppleAuthorization &authorization)
{
    if (!authorization.appleIDCredential)
        return;
    const AppleIDCredential &credential = *authorization.appleIDCredential;
    if (!credential.identityToken)
        return;
    const auto token = decodeUtf8(*credential.identityToken);
    if (!token)
        return;
    // The raw nonce is passed on, not its hash: the request carried only the SHA-256 hex, and the
    // exchange needs the raw value.
    m_onSuccess(*token, m_rawNonce, credential.fullName, credential.email);
}
