/*
 * Builds the account manager from its outside services and keeps its published state. Each setter
 * hands the new value and the property's change signal to assignPublished. The QML readers turn
 * optional fields and the device list into QVariants. The text shown to people for an error is
 * also chosen here.
 */
#include "AuthManager.h"

#include "GoogleSignInClient.h"
#include "HostName.h"
#include "IdentityServiceClient.h"
#include "core/Errors.h"
#include "platform/Published.h"

AuthManager::Services AuthManager::Services::standard()
{
    // The standard Apple controller fails every request; another Services set can be given to the
    // second constructor.
    return {&IdentityServiceClient::shared(), &GoogleSignInClient::shared(),
            &AppleAuthorizationController::unavailable(), &HostName::localizedName};
}

AuthManager::AuthManager(QObject *parent)
    : AuthManager(Services::standard(), parent)
{
}

AuthManager::AuthManager(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
}

AuthManager::~AuthManager() = default;

QString AuthManager::userMessage(const std::exception &error)
{
    // A bad-response API error with a non-empty message carries the backend's own text, which is
    // shown as it is; any other error, or one with an empty message, falls back to its localized
    // description.
    if (const auto *api = dynamic_cast<const APIError *>(&error)) {
        if (api->kind() == APIError::Kind::badResponse && !api->message().isEmpty())
            return api->message();
    }
    return localizedDescription(error);
}

// Published state

void AuthManager::setAuthenticated(bool value)
{
    assignPublished(this, m_isAuthenticated, value, &AuthManager::isAuthenticatedChanged);
}

void AuthManager::setCurrentUser(std::optional<AuthUserDTO> user)
{
    assignPublished(this, m_currentUser, std::move(user), &AuthManager::currentUserChanged);
}

void AuthManager::setBusy(bool value)
{
    assignPublished(this, m_isBusy, value, &AuthManager::isBusyChanged);
}

void AuthManager::setErrorMessage(std::optional<QString> message)
{
    assignPublished(this, m_errorMessage, std::move(message), &AuthManager::errorMessageChanged);
}

void AuthManager::setErrorMessageText(const QString &text)
{
    // QML clears the message by writing an empty text; it is stored as none, so hasError turns
    // false too.
    setErrorMessage(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}

void AuthManager::setAwaitingCode(bool value)
{
    assignPublished(this, m_awaitingCode, value, &AuthManager::awaitingCodeChanged);
}

void AuthManager::setPendingEmail(std::optional<QString> email)
{
    assignPublished(this, m_pendingEmail, std::move(email), &AuthManager::pendingEmailChanged);
}

void AuthManager::setAttachAwaitingCode(bool value)
{
    assignPublished(this, m_attachAwaitingCode, value, &AuthManager::attachAwaitingCodeChanged);
}

void AuthManager::setPendingAttachEmail(std::optional<QString> email)
{
    assignPublished(this, m_pendingAttachEmail, std::move(email),
                    &AuthManager::pendingAttachEmailChanged);
}

void AuthManager::setDevices(QList<DeviceDTO> devices)
{
    assignPublished(this, m_devices, std::move(devices), &AuthManager::devicesChanged);
}

void AuthManager::updateDevicesAreCurrent()
{
    // True only while signed in and the list was fetched with this exact token. After sign-out
    // m_token is none, so the kept list reads as not current; after a sign-in under another token
    // it stays false until loadDevices succeeds.
    const bool current = m_token.has_value() && m_devicesToken == m_token;
    assignPublished(this, m_devicesAreCurrent, current, &AuthManager::devicesAreCurrentChanged);
}

QVariant AuthManager::currentUserValue() const
{
    // An absent user becomes an invalid QVariant, which is what the property exposes as no user.
    return m_currentUser ? QVariant::fromValue(*m_currentUser) : QVariant();
}

QVariantList AuthManager::deviceValues() const
{
    QVariantList values;
    values.reserve(m_devices.size());
    // Each DTO is wrapped on its own, in the order of m_devices.
    for (const DeviceDTO &device : m_devices)
        values.append(QVariant::fromValue(device));
    return values;
}
