#pragma once

#include "JsonReader.h"

#include <QHashFunctions>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// One VPN node as the backend lists it, identified by its address.
struct Node {
    Q_GADGET
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(bool online MEMBER online CONSTANT)
    Q_PROPERTY(QString protocolName READ protocolNameText CONSTANT)
    Q_PROPERTY(QString moniker READ monikerText CONSTANT)
    Q_PROPERTY(QString country READ countryText CONSTANT)
    Q_PROPERTY(QString countryCode READ countryCodeText CONSTANT)
    Q_PROPERTY(QString city READ cityText CONSTANT)
    Q_PROPERTY(QVariant peers READ peersValue CONSTANT)
    Q_PROPERTY(QString flagEmoji READ flagEmoji CONSTANT)
    Q_PROPERTY(QString locationLine READ locationLine CONSTANT)
    Q_PROPERTY(QString rowTitle READ rowTitle CONSTANT)
    Q_PROPERTY(QString shortName READ shortName CONSTANT)

public:
    QString address;
    QString remoteAddr;
    std::optional<QString> protocolName;
    bool online = false;
    std::optional<QString> moniker;
    std::optional<QString> country;
    std::optional<QString> countryCode;
    std::optional<QString> city;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<qint64> peers;
    std::optional<QString> uplink;
    std::optional<QString> downlink;
    std::optional<QString> gigabytePriceDenom;
    std::optional<QString> gigabytePrice;
    std::optional<QString> hourlyPrice;

    static Node fromJson(const JsonReader::Object &json);

    const QString &id() const { return address; }

    // The country's flag as regional-indicator symbols, or the globe when there is no usable code.
    QString flagEmoji() const;
    // "City, Country" as far as known, else the address.
    QString locationLine() const;
    // City, else moniker, else the first 10 characters of the address and an ellipsis.
    QString rowTitle() const;
    // Country, else city, else the first 14 characters of the address and an ellipsis.
    QString shortName() const;

    bool operator==(const Node &) const = default;

private:
    QString protocolNameText() const { return protocolName.value_or(QString()); }
    QString monikerText() const { return moniker.value_or(QString()); }
    QString countryText() const { return country.value_or(QString()); }
    QString countryCodeText() const { return countryCode.value_or(QString()); }
    QString cityText() const { return city.value_or(QString()); }
    QVariant peersValue() const { return peers ? QVariant(*peers) : QVariant(); }
};

size_t qHash(const Node &node, size_t seed = 0);

// Reply of GET "/api/nodes".
struct NodesResponse {
    qint64 count = 0;
    QList<Node> nodes;

    static NodesResponse fromJson(const JsonReader::Object &json);
};

// Reply of GET "/api/wallet".
struct WalletResponse {
    bool hasWallet = false;
    std::optional<QString> address;

    static WalletResponse fromJson(const JsonReader::Object &json);
};

// The WireGuard parameters of one backend session.
struct WgConfig {
    QStringList address;
    QStringList dns;
    QString serverPublicKey;
    QString host;
    qint64 port = 0;
    QStringList allowedIps;
    qint64 persistentKeepalive = 0;

    static WgConfig fromJson(const JsonReader::Object &json);

    bool operator==(const WgConfig &) const = default;
};

// The result of a connect: the session, the node really used and its WireGuard parameters.
struct ConnectResponse {
    QString sessionId;
    QString nodeAddress;
    WgConfig wgConfig;

    static ConnectResponse fromJson(const JsonReader::Object &json);

    bool operator==(const ConnectResponse &) const = default;
};

// The nodes of one country, as the node catalogue groups them.
struct NodeGroup {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString flag MEMBER flag CONSTANT)
    Q_PROPERTY(QList<Node> nodes MEMBER nodes CONSTANT)

public:
    QString id;
    QString name;
    QString flag;
    QList<Node> nodes;

    bool operator==(const NodeGroup &) const = default;
};

size_t qHash(const NodeGroup &group, size_t seed = 0);
