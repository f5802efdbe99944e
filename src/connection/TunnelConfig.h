#pragma once

#include "core/CatalogueRecords.h"
#include "core/JsonReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The tunnel configuration handed to the packet-tunnel extension as JSON text. It holds the
// session's private key: it lives in memory and in the saved VPN configuration only.
struct TunnelConfig {
    QString privateKey;
    QStringList addresses;
    QStringList dns;
    QString serverPublicKey;
    QString endpoint;
    QStringList allowedIPs;
    quint16 persistentKeepalive = 0;

    // The configuration of a backend session; none when its keepalive is outside 0 to 65535.
    static std::optional<TunnelConfig> make(const QString &privateKey, const WgConfig &config);
    // "host:port", the host as given (an IPv6 host is not bracketed).
    static QString endpointText(const QString &host, qint64 port);

    // One compact JSON object with the seven keys in declaration order.
    QByteArray toJson() const;
    // Every key required with its type; the keepalive an integer from 0 to 65535.
    static TunnelConfig fromJson(const JsonReader::Object &json);

    bool operator==(const TunnelConfig &) const = default;
};
