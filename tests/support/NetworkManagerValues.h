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
