#pragma once

#include "JsonReader.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// The signed-in user as the backend sends it; also cached as JSON by the session store.
struct AuthUserDTO {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(bool emailVerified MEMBER emailVerified CONSTANT)
    Q_PROPERTY(QString displayName READ displayNameText CONSTANT)
    Q_PROPERTY(QStringList providers MEMBER providers CONSTANT)
    Q_PROPERTY(QString appAccountToken READ appAccountTokenText CONSTANT)

public:
    QString id;
    QString email;
    bool emailVerified = false;
    std::optional<QString> displayName;
    QStringList providers;
    std::optional<QString> appAccountToken;

    static AuthUserDTO fromJson(const JsonReader::Object &json);
    // Empty optionals are left out, never written as null.
    QJsonObject toJson() const;

    bool operator==(const AuthUserDTO &) const = default;

private:
    QString displayNameText() const { return displayName.value_or(QString()); }
    QString appAccountTokenText() const { return appAccountToken.value_or(QString()); }
};

// One installation linked to the account, identified by its install identifier.
struct DeviceDTO {
    Q_GADGET
    Q_PROPERTY(QString token MEMBER token CONSTANT)
    Q_PROPERTY(QString platform READ platformText CONSTANT)
    Q_PROPERTY(QString name READ nameText CONSTANT)
    Q_PROPERTY(QString lastSeen READ lastSeenText CONSTANT)
    Q_PROPERTY(QString firstSeen READ firstSeenText CONSTANT)
    Q_PROPERTY(bool isCurrent MEMBER isCurrent CONSTANT)
    Q_PROPERTY(QString displayLabel READ displayLabel CONSTANT)

public:
    QString token;
    std::optional<QString> platform;
    std::optional<QString> name;
    std::optional<QString> lastSeen;
    std::optional<QString> firstSeen;
    bool isCurrent = false;

    static DeviceDTO fromJson(const JsonReader::Object &json);

    const QString &id() const { return token; }
    // The name, else "<platform> device", else "Unknown device"; the same in every language.
    QString displayLabel() const;

    bool operator==(const DeviceDTO &) const = default;

private:
    QString platformText() const { return platform.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
    QString lastSeenText() const { return lastSeen.value_or(QString()); }
    QString firstSeenText() const { return firstSeen.value_or(QString()); }
};

// Reply of the display-name update.
struct AuthUserResponse {
    AuthUserDTO user;

    static AuthUserResponse fromJson(const JsonReader::Object &json);
};

// Reply of the two e-mail code requests; decoding it is the success.
struct EmailRequestResponse {
    bool ok = false;
    std::optional<qint64> ttlSeconds;
    std::optional<QString> devCode;

    static EmailRequestResponse fromJson(const JsonReader::Object &json);
};

// Reply of every sign-in: the session token and the user.
struct AuthTokenResponse {
    QString token;
    AuthUserDTO user;

    static AuthTokenResponse fromJson(const JsonReader::Object &json);
};

// Reply of the account fetch.
struct AccountResponse {
    AuthUserDTO user;

    static AccountResponse fromJson(const JsonReader::Object &json);
};

// Reply of the device list.
struct AccountDevicesResponse {
    QList<DeviceDTO> devices;

    static AccountDevicesResponse fromJson(const JsonReader::Object &json);
};
