/*
 * Checks which VPN preferences backend makeDefault picks for each value of the backend variable:
 * FileVPNPreferences for one value, NetworkManagerVPNPreferences when the variable is unset or
 * says networkmanager.
 */
#include "platform/FileVPNPreferences.h"
#include "platform/InteractivePermissionPrompt.h"
#include "platform/NetworkManagerVPNPreferences.h"

#include <gtest/gtest.h>

TEST(VPNPreferencesSelection, NetworkManagerUnlessTheStandInIsAskedFor)
{
    // Read before the loop so the variable, including its being unset, is put back after all
    // cases.
    const QByteArray before = qgetenv(VPNPreferences::backendVariable);
    InteractivePermissionPrompt prompt;
    const struct {
        const char *value;
        bool standIn;
    } cases[] = {{nullptr, false}, {"stand-in", true}, {"networkmanager", false}};
    for (const auto &[value, standIn] : cases) {
        if (value)
            qputenv(VPNPreferences::backendVariable, value);
        else
            qunsetenv(VPNPreferences::backendVariable);
        const auto preferences = VPNPreferences::makeDefault(prompt);
        EXPECT_EQ(dynamic_cast<FileVPNPreferences *>(preferences.get()) != nullptr, standIn);
        EXPECT_EQ(dynamic_cast<NetworkManagerVPNPreferences *>(preferences.get()) != nullptr,
                  !standIn);
    }
    if (before.isNull())
        qunsetenv(VPNPreferences::backendVariable);
    else
        qputenv(VPNPreferences::backendVariable, before);
}
