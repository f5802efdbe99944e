#pragma once

#include "platform/Errors.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>
#include <gtest/gtest.h>

// Values the NetworkManager tests compare profiles with, against the mock and the real daemon.
namespace NetworkManagerValues {

// The keys a profile carries: the attempt's private key and the node's public key.
inline const QString privateKey = QStringLiteral("cHJpdmF0ZS1rZXktb2YtdGhpcy1hdHRlbXB0AAAAAAA=");
inline const QString serverKey = QStringLiteral("c2VydmVyLXB1YmxpYy1rZXktb2YtdGhlLW5vZGUAAAA=");

// The tunnel configuration as the profile keeps it: NetworkManager holds the key as a secret.
inline QString keyless(const QString &tunnel)
{
    QJsonObject object = QJsonDocument::fromJson(tunnel.toUtf8()).object();
    object.remove(QStringLiteral("privateKey"));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

inline QList<QVariantMap> mapList(const QVariant &value)
{
    return qdbus_cast<QList<QVariantMap>>(value);
}

inline QVariantMap addressData(const QString &address, uint prefix)
{
    return {{QStringLiteral("address"), address}, {QStringLiteral("prefix"), prefix}};
}

// The profile's one WireGuard peer: its key, endpoint, routes and keepalive.
inline void expectOnePeer(const QVariantMap &wireguard, const QString &publicKey,
                          const QString &endpoint, const QStringList &allowedIps)
{
    const QList<QVariantMap> peers = mapList(wireguard.value(QStringLiteral("peers")));
    ASSERT_EQ(peers.size(), 1);
    EXPECT_EQ(peers.first().value(QStringLiteral("public-key")), publicKey);
    EXPECT_EQ(peers.first().value(QStringLiteral("endpoint")), endpoint);
    EXPECT_EQ(qdbus_cast<QStringList>(peers.first().value(QStringLiteral("allowed-ips"))),
              allowedIps);
    EXPECT_EQ(peers.first().value(QStringLiteral("persistent-keepalive")), 25u);
}

// A manual IPv4 set-up with one address and the tunnel's DNS servers ahead of the others.
inline void expectManualIPv4(const QVariantMap &ipv4, const QVariantMap &address,
                             const QList<uint> &dns)
{
    EXPECT_EQ(ipv4.value(QStringLiteral("method")), QStringLiteral("manual"));
    EXPECT_EQ(mapList(ipv4.value(QStringLiteral("address-data"))), QList<QVariantMap>{address});
    EXPECT_EQ(qdbus_cast<QList<uint>>(ipv4.value(QStringLiteral("dns"))), dns);
    EXPECT_EQ(ipv4.value(QStringLiteral("dns-priority")), -50);
}

// The DomainError that `operation` throws; a test failure when it throws none.
template<typename Operation> DomainError domainErrorOf(Operation operation)
{
    try {
        operation();
    } catch (const DomainError &error) {
        return error;
    }
    ADD_FAILURE() << "no DomainError";
    return DomainError({}, 0, {});
}

} // namespace NetworkManagerValues
