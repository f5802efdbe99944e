#pragma once

#include "NetworkManagerClient.h"
#include "TunnelProviderManager.h"

#include <QUuid>
#include <optional>

// How a tunnel-provider configuration is kept as a NetworkManager profile: a WireGuard
// connection named by the configuration, visible to and changeable by one user only, that
// carries the configuration's own settings, the "tunnelConfig" text among them, in its "user"
// setting and the tunnel made from that text in its "wireguard", "ipv4" and "ipv6" settings.
// The on-demand flag is the profile's autoconnect flag.
namespace NetworkManagerProfile {

using Settings = NetworkManagerClient::Settings;
using Profile = NetworkManagerClient::Profile;

inline const QString interfaceName = QStringLiteral("halvex0");

// Throws DecodingError when the tunnel configuration does not read, and the system's
// configurationInvalid error for a configuration without a protocol.
Settings make(const QUuid &uuid, const TunnelProviderSettings &settings, const QString &userName);

// Whether the profile holds a configuration of this application.
bool isApplicationProfile(const Settings &profile);
QUuid uuidOf(const Settings &profile);
TunnelProviderSettings read(const Settings &profile);

// The application's profiles among those the user sees, in NetworkManager's order.
QCoro::Task<QList<Profile>> applicationProfiles(const NetworkManagerClient &client);
std::optional<Profile> find(const QList<Profile> &profiles, const QUuid &uuid);

} // namespace NetworkManagerProfile
