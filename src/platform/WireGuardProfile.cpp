/*
 * Turns packet-tunnel settings into the wireguard, ipv4 and ipv6 sections of a NetworkManager
 * profile, checking each field first and throwing DecodingError with the key path of the first bad
 * value. addTunnel builds the one peer, adds the private key only when one is given, then sorts
 * interface addresses and DNS servers by family into the two IP sections. addNoTunnel writes the
 * same sections empty. DNS servers carry a negative priority so they alone are asked while the
 * tunnel is up.
 */
#include "WireGuardProfile.h"

#include "Errors.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QtEndian>

namespace {

// Below every other connection's default and negative: while the tunnel is up, its DNS
// servers are the only ones asked, so no query leaves outside the tunnel.
constexpr int exclusiveDnsPriority = -50;

struct InterfaceAddress {
    // Picks the ipv4 or ipv6 section; `data` is one address-data entry.
    bool isV4 = false;
    QVariantMap data;
};

QHostAddress hostAddress(const QString &text, const QString &keyPath)
{
    QHostAddress address;
    if (!address.setAddress(text))
        throw DecodingError(keyPath, QStringLiteral("expected an IP address"));
    return address;
}

// "address" or "address/prefix", the prefix defaulting to a single host.
InterfaceAddress interfaceAddress(const QString &text, const QString &keyPath)
{
    const qsizetype slash = text.indexOf(u'/');
    const QHostAddress address = hostAddress(text.left(slash), keyPath);
    const bool isV4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    const int maxPrefix = isV4 ? 32 : 128;
    int prefix = maxPrefix;
    if (slash >= 0) {
        bool isNumber = false;
        prefix = text.mid(slash + 1).toInt(&isNumber);
        if (!isNumber || prefix < 0 || prefix > maxPrefix)
            throw DecodingError(keyPath, QStringLiteral("expected a prefix length"));
    }
    return {isV4,
            {{QStringLiteral("address"), address.toString()},
             {QStringLiteral("prefix"), static_cast<uint>(prefix)}}};
}

QVariantMap ipSetting(const QList<QVariantMap> &addresses, const QVariant &dns, bool hasDns)
{
    // A family with no addresses is disabled rather than left to automatic configuration.
    QVariantMap setting{{QStringLiteral("method"), addresses.isEmpty() ? QStringLiteral("disabled")
                                                                       : QStringLiteral("manual")}};
    if (!addresses.isEmpty())
        setting.insert(QStringLiteral("address-data"), QVariant::fromValue(addresses));
    if (hasDns) {
        setting.insert(QStringLiteral("dns"), dns);
        // The priority goes only with servers of that family.
        setting.insert(QStringLiteral("dns-priority"), exclusiveDnsPriority);
    }
    return setting;
}

// A WireGuard key: standard Base64 of 32 bytes. Anything else never reaches NetworkManager.
QString wireGuardKey(const QString &text, const QString &keyPath)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // 32 bytes take 44 Base64 characters with one '=' pad; 44 characters ending in "==" decode to
    // 31 bytes and are refused.
    if (text.size() != 44 || !decoded || decoded.decoded.size() != 32)
        throw DecodingError(keyPath, QStringLiteral("expected a WireGuard key"));
    return text;
}

// The endpoint host: an IP address or a DNS name, nothing that could end the field early.
QString endpointHost(const QString &host)
{
    QHostAddress address;
    if (address.setAddress(host))
        return host;
    // Starts with a letter or digit, at most 253 characters, and no colon, blank or quote.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$"));
    if (!name.match(host).hasMatch())
        throw DecodingError(QStringLiteral("endpoint"), QStringLiteral("expected a host name"));
    return host;
}

QStringList allowedIPs(const QStringList &ranges)
{
    for (qsizetype index = 0; index < ranges.size(); ++index) {
        // parseSubnet reports a prefix of -1 for text that is not a range; the error names its
        // index, such as "allowedIPs[1]".
        if (QHostAddress::parseSubnet(ranges.at(index)).second < 0)
            throw DecodingError(QStringLiteral("allowedIPs[%1]").arg(index),
                                QStringLiteral("expected an address range"));
    }
    return ranges;
}

QString endpoint(const PacketTunnel::Settings &tunnel)
{
    const QString host = endpointHost(tunnel.host);
    // An IPv6 host is bracketed so its colons stay apart from the port: "fd00::1" and 51820 give
    // "[fd00::1]:51820".
    return (host.contains(u':') ? u'[' + host + u']' : host) + u':' + QString::number(tunnel.port);
}

} // namespace

namespace WireGuardProfile {

void addTunnel(NetworkManagerClient::Settings &profile, const PacketTunnel::Settings &tunnel)
{
    const QVariantMap peer{
        {QStringLiteral("public-key"),
         wireGuardKey(tunnel.serverPublicKey, QStringLiteral("serverPublicKey"))},
        {QStringLiteral("endpoint"), endpoint(tunnel)},
        {QStringLiteral("allowed-ips"), allowedIPs(tunnel.allowedIPs)},
        {QStringLiteral("persistent-keepalive"), static_cast<uint>(tunnel.persistentKeepalive)},
    };
    // Flags 0 store the private key with the profile itself.
    QVariantMap wireGuard{{QStringLiteral("private-key-flags"), 0u},
                          {QStringLiteral("peers"), QVariant::fromValue(QList<QVariantMap>{peer})}};
    // Without a key (a saved configuration saved again) NetworkManager keeps the one it holds.
    if (!tunnel.privateKey.isEmpty())
        wireGuard.insert(QStringLiteral("private-key"),
                         wireGuardKey(tunnel.privateKey, QStringLiteral("privateKey")));
    profile.insert(QStringLiteral("wireguard"), wireGuard);

    QList<QVariantMap> addresses4;
    QList<QVariantMap> addresses6;
    // The index goes into the key path, so a bad third address is reported as "addresses[2]".
    for (qsizetype index = 0; index < tunnel.addresses.size(); ++index) {
        const InterfaceAddress address = interfaceAddress(
            tunnel.addresses.at(index), QStringLiteral("addresses[%1]").arg(index));
        (address.isV4 ? addresses4 : addresses6) << address.data;
    }
    // NetworkManager takes IPv4 servers in network byte order, IPv6 servers as 16 bytes.
    QList<uint> dns4;
    QList<QByteArray> dns6;
    for (qsizetype index = 0; index < tunnel.dns.size(); ++index) {
        const QHostAddress server =
            hostAddress(tunnel.dns.at(index), QStringLiteral("dns[%1]").arg(index));
        if (server.protocol() == QAbstractSocket::IPv4Protocol) {
            dns4 << qToBigEndian(server.toIPv4Address());
        } else {
            const Q_IPV6ADDR bytes = server.toIPv6Address();
            dns6 << QByteArray(reinterpret_cast<const char *>(bytes.c), sizeof(bytes.c));
        }
    }
    // Each family gets DNS settings only when it has servers of its own.
    profile.insert(QStringLiteral("ipv4"),
                   ipSetting(addresses4, QVariant::fromValue(dns4), !dns4.isEmpty()));
    profile.insert(QStringLiteral("ipv6"),
                   ipSetting(addresses6, QVariant::fromValue(dns6), !dns6.isEmpty()));
}

void addNoTunnel(NetworkManagerClient::Settings &profile)
{
    // An empty wireguard section: no key and no peer.
    profile.insert(QStringLiteral("wireguard"), {});
    // Both families disabled, with no addresses and no DNS.
    profile.insert(QStringLiteral("ipv4"), ipSetting({}, {}, false));
    profile.insert(QStringLiteral("ipv6"), ipSetting({}, {}, false));
}

} // namespace WireGuardProfile
