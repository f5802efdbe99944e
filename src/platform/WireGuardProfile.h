#pragma once

#include "NetworkManagerClient.h"
#include "PacketTunnel.h"

// The "wireguard", "ipv4" and "ipv6" settings of a NetworkManager profile.
namespace WireGuardProfile {

// The tunnel to the one peer, with the interface's addresses and DNS servers; the DNS servers
// take precedence over those of other connections while the tunnel is up. Throws
// DecodingError for an address or DNS server that is not an IP address.
void addTunnel(NetworkManagerClient::Settings &profile, const PacketTunnel::Settings &tunnel);
// No tunnel yet: no key, no peer, no addresses.
void addNoTunnel(NetworkManagerClient::Settings &profile);

} // namespace WireGuardProfile
