/*
 * Picks the preferences backend from the environment: the file-backed one that asks `prompt`, or
 * NetworkManager over the system D-Bus.
 */
#include "VPNPreferences.h"

#include "FileVPNPreferences.h"
#include "NetworkManagerVPNPreferences.h"

std::unique_ptr<VPNPreferences> VPNPreferences::makeDefault(VPNPermissionPrompt &prompt)
{
    if (qEnvironmentVariable(backendVariable) == QStringLiteral("stand-in"))
        return std::make_unique<FileVPNPreferences>(prompt);
    return std::make_unique<NetworkManagerVPNPreferences>(QDBusConnection::systemBus());
}
