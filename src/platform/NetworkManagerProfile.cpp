/*
 * Converts between a tunnel-provider configuration and the settings map of a NetworkManager
 * profile. make() writes the connection setting, a user setting whose data map holds the
 * configuration's fields under reverse-domain keys, and the WireGuard settings built from the
 * tunnelConfig text; read() rebuilds a configuration from the connection and user settings alone.
 * The tunnelConfig kept in user data has its private key removed, so a configuration read back
 * lacks it. applicationProfiles() and find() pick this application's profiles out of those
 * NetworkManager lists, telling them apart by the bundle key in the user data.
 */
#include "NetworkManagerProfile.h"

#include "PacketTunnel.h"
#include "VPNError.h"
#include "WireGuardProfile.h"

#include <QDBusArgument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Settings = NetworkManagerProfile::Settings;
using UserData = QMap<QString, QString>;

const QString connectionSetting = QStringLiteral("connection");
const QString userSetting = QStringLiteral("user");
const QString userDataKey = QStringLiteral("data");

// NetworkManager wants user-data keys in reverse-domain form.
const QString bundleKey = QStringLiteral("com.qz.halvex.providerBundleIdentifier");
const QString serverAddressKey = QStringLiteral("com.qz.halvex.serverAddress");
const QString tunnelConfigKey = QStringLiteral("com.qz.halvex.tunnelConfig");
const QString isEnabledKey = QStringLiteral("com.qz.halvex.isEnabled");
const QString onDemandRulesKey = QStringLiteral("com.qz.halvex.onDemandRules");

// The providerConfiguration entry that holds the tunnel's JSON text; make() and userData() both
// read it from there.
const QString tunnelConfigEntry = QStringLiteral("tunnelConfig");

// Writes each rule as an object with its interface type as a number, e.g. one rule with match 2
// gives [{"action":"connect","interfaceTypeMatch":2}].
QString rulesText(const QList<OnDemandRuleConnect> &rules)
{
    QJsonArray array;
    for (const OnDemandRuleConnect &rule : rules)
        array << QJsonObject{
            {QStringLiteral("action"), QStringLiteral("connect")},
            {QStringLiteral("interfaceTypeMatch"), static_cast<int>(rule.interfaceTypeMatch)}};
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Only the length of the JSON array is read: it yields that many default-constructed rules, and
// text that is not a JSON array yields none.
QList<OnDemandRuleConnect> rulesFrom(const QString &text)
{
    const qsizetype count = QJsonDocument::fromJson(text.toUtf8()).array().size();
    return QList<OnDemandRuleConnect>(count, OnDemandRuleConnect{});
}

// The tunnel configuration as the profile's user data keeps it: without the private key, which
// NetworkManager holds as the WireGuard setting's secret and shows only as it shows secrets.
QString withoutPrivateKey(const QString &tunnelConfig)
{
    // Text that is not a JSON object reads as an empty object, and the result is then "{}".
    QJsonObject object = QJsonDocument::fromJson(tunnelConfig.toUtf8()).object();
    object.remove(QStringLiteral("privateKey"));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The tunnel's settings from a configuration that may lack its private key (one read back).
PacketTunnel::Settings tunnelSettings(const QString &tunnelConfig)
{
    QJsonObject object = QJsonDocument::fromJson(tunnelConfig.toUtf8()).object();
    // Gives readSettings a privateKey entry even for text read back from user data, where it was
    // removed; the entry is then empty.
    if (!object.contains(QStringLiteral("privateKey")))
        object.insert(QStringLiteral("privateKey"), QString());
    return PacketTunnel::readSettings(
        QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

UserData userData(const TunnelProviderSettings &settings)
{
    // protocolConfiguration is dereferenced unchecked; make() throws before reaching this when it
    // is absent.
    const TunnelProviderProtocol &protocol = *settings.protocolConfiguration;
    UserData data{
        {bundleKey, protocol.providerBundleIdentifier},
        {serverAddressKey, protocol.serverAddress},
        {isEnabledKey, settings.isEnabled ? QStringLiteral("true") : QStringLiteral("false")},
        {onDemandRulesKey, rulesText(settings.onDemandRules)},
    };
    const QVariant tunnelConfig = protocol.providerConfiguration.value(tunnelConfigEntry);
    // The tunnelConfig key is written only when the entry exists, so read() adds the entry back
    // only for configurations that had one.
    if (tunnelConfig.isValid())
        data.insert(tunnelConfigKey, withoutPrivateKey(tunnelConfig.toString()));
    return data;
}

UserData userDataOf(const Settings &profile)
{
    // A profile without a user data map yields an empty map, which isApplicationProfile rejects.
    return qdbus_cast<UserData>(profile.value(userSetting).value(userDataKey));
}

} // namespace

namespace NetworkManagerProfile {

Settings make(const QUuid &uuid, const TunnelProviderSettings &settings, const QString &userName)
{
    if (!settings.protocolConfiguration)
        throw VPNError::make(VPNError::Code::configurationInvalid,
                             QStringLiteral("The VPN configuration has no protocol."));
    const UserData data = userData(settings);
    const QVariant tunnelConfig =
        settings.protocolConfiguration->providerConfiguration.value(tunnelConfigEntry);
    // The permissions list holds a single user entry, limiting the profile to that user;
    // autoconnect carries the on-demand flag.
    Settings profile{
        {connectionSetting,
         {{QStringLiteral("id"), settings.localizedDescription},
          {QStringLiteral("uuid"), uuid.toString(QUuid::WithoutBraces)},
          {QStringLiteral("type"), QStringLiteral("wireguard")},
          {QStringLiteral("interface-name"), interfaceName},
          {QStringLiteral("autoconnect"), settings.isOnDemandEnabled},
          {QStringLiteral("permissions"), QStringList{QStringLiteral("user:%1:").arg(userName)}}}},
        {userSetting, {{userDataKey, QVariant::fromValue(data)}}},
    };
    // The WireGuard settings get the full text, private key included, while the user data holds
    // only the stripped copy.
    if (tunnelConfig.isValid())
        WireGuardProfile::addTunnel(profile, tunnelSettings(tunnelConfig.toString()));
    else
        WireGuardProfile::addNoTunnel(profile);
    return profile;
}

bool isApplicationProfile(const Settings &profile)
{
    return userDataOf(profile).contains(bundleKey);
}

QUuid uuidOf(const Settings &profile)
{
    // A missing or malformed uuid yields a null QUuid, which find() never matches.
    return QUuid::fromString(
        profile.value(connectionSetting).value(QStringLiteral("uuid")).toString());
}

TunnelProviderSettings read(const Settings &profile)
{
    const QVariantMap connection = profile.value(connectionSetting);
    const UserData data = userDataOf(profile);
    TunnelProviderSettings settings;
    // The provider configuration starts empty and gains only the stripped tunnelConfig text when
    // the user data has it.
    settings.protocolConfiguration =
        TunnelProviderProtocol{data.value(bundleKey), data.value(serverAddressKey), {}};
    if (data.contains(tunnelConfigKey))
        settings.protocolConfiguration->providerConfiguration.insert(tunnelConfigEntry,
                                                                     data.value(tunnelConfigKey));
    settings.localizedDescription = connection.value(QStringLiteral("id")).toString();
    // Only the exact text "true" reads as enabled; an absent key reads as false.
    settings.isEnabled = data.value(isEnabledKey) == QStringLiteral("true");
    settings.onDemandRules = rulesFrom(data.value(onDemandRulesKey));
    // NetworkManager leaves out properties at their default, and autoconnect is on by default.
    settings.isOnDemandEnabled = connection.value(QStringLiteral("autoconnect"), true).toBool();
    return settings;
}

QCoro::Task<QList<Profile>> applicationProfiles(const NetworkManagerClient &client)
{
    QList<Profile> profiles = co_await client.profiles();
    // Keeps NetworkManager's order and drops every profile whose user data lacks the bundle key,
    // such as profiles made by other programs.
    profiles.removeIf(
        [](const Profile &profile) { return !isApplicationProfile(profile.settings); });
    co_return profiles;
}

std::optional<Profile> find(const QList<Profile> &profiles, const QUuid &uuid)
{
    for (const Profile &profile : profiles) {
        // A null uuid never matches, so a configuration not yet saved finds nothing, even among
        // profiles whose uuid failed to parse.
        if (!uuid.isNull() && uuidOf(profile.settings) == uuid)
            return profile;
    }
    return std::nullopt;
}

} // namespace NetworkManagerProfile
