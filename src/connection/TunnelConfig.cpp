/*
 * Builds the tunnel configuration for a backend session and converts it to and from the JSON text
 * the extension reads. make checks the keepalive before narrowing it to 16 bits, toJson joins
 * escaped pieces in a fixed key order, and fromJson reads each key back with the same keepalive
 * range check.
 */
#include "TunnelConfig.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 maxKeepalive = 65535;

QByteArray jsonList(const QStringList &list)
{
    return QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact);
}

QByteArray jsonText(const QString &text)
{
    // Escapes one string by encoding the one-element array ["text"] and cutting off its brackets;
    // compact output has no spaces, so mid(1, size - 2) drops exactly "[" and "]", leaving the
    // quoted, escaped string.
    const QByteArray wrapped = jsonList({text});
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

std::optional<TunnelConfig> TunnelConfig::make(const QString &privateKey, const WgConfig &config)
{
    // Checked before the cast to quint16, which would otherwise wrap silently: 65536 would become
    // 0 and 65537 would become 1.
    if (config.persistentKeepalive < 0 || config.persistentKeepalive > maxKeepalive)
        return std::nullopt;
    return TunnelConfig{privateKey,
                        config.address,
                        config.dns,
                        config.serverPublicKey,
                        endpointText(config.host, config.port),
                        config.allowedIps,
                        static_cast<quint16>(config.persistentKeepalive)};
}

QString TunnelConfig::endpointText(const QString &host, qint64 port)
{
    return host + u':' + QString::number(port);
}

// Written by hand because a JSON object of the platform keeps its keys sorted.
QByteArray TunnelConfig::toJson() const
{
    return "{\"privateKey\":" + jsonText(privateKey) + ",\"addresses\":" + jsonList(addresses) +
           ",\"dns\":" + jsonList(dns) + ",\"serverPublicKey\":" + jsonText(serverPublicKey) +
           ",\"endpoint\":" + jsonText(endpoint) + ",\"allowedIPs\":" + jsonList(allowedIPs) +
           ",\"persistentKeepalive\":" + QByteArray::number(persistentKeepalive) + '}';
}

TunnelConfig TunnelConfig::fromJson(const JsonReader::Object &json)
{
    TunnelConfig config;
    config.privateKey = json.text("privateKey"_L1);
    config.addresses = json.textList("addresses"_L1);
    config.dns = json.textList("dns"_L1);
    config.serverPublicKey = json.text("serverPublicKey"_L1);
    config.endpoint = json.text("endpoint"_L1);
    config.allowedIPs = json.textList("allowedIPs"_L1);
    // Read as a 64-bit integer so that a value outside 0 to 65535 can be seen before it is
    // narrowed.
    const qint64 keepalive = json.int64("persistentKeepalive"_L1);
    if (keepalive < 0 || keepalive > maxKeepalive)
        json.fail("persistentKeepalive"_L1, QStringLiteral("expected an integer from 0 to 65535"));
    config.persistentKeepalive = static_cast<quint16>(keepalive);
    return config;
}
