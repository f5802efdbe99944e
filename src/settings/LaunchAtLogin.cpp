/*
 * Turns the login item on or off through LoginItemService. The current status is compared first,
 * so a matching state causes no file write or removal.
 */
#include "LaunchAtLogin.h"

#include "LoginItemService.h"

#include <QDebug>

namespace LaunchAtLogin {

void setEnabled(bool enabled)
{
    const LoginItemService service = LoginItemService::mainAppService();
    const bool isEnabled = service.status() == LoginItemService::Status::enabled;
    if (enabled == isEnabled)
        return;
    const std::optional<QString> error =
        enabled ? service.registerItem() : service.unregisterItem();
    if (error) {
        // For example, a failed enable logs "LaunchAtLogin: failed to set true: " followed by the
        // service's error text.
        qWarning().noquote() << QStringLiteral("LaunchAtLogin: failed to set ") +
                                    (enabled ? QStringLiteral("true") : QStringLiteral("false")) +
                                    QStringLiteral(": ") + *error;
    }
}

} // namespace LaunchAtLogin
