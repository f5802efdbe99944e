/*
 * Keeps VPN configurations in one JSON file under a "configurations" array and turns them into
 * TunnelProviderManager objects. Every load and save reads the whole file fresh and every save
 * rewrites it whole, so the file, not memory, is the record. save asks the permission prompt only
 * when the manager's identifier is not yet in the file. Connections are made once per identifier
 * and cached, and a connection's startTunnel rereads the file for its entry's tunnelConfig. Each
 * public coroutine first yields to the event loop and ends with CancellationError if the
 * preferences object is gone by then.
 */
#include "FileVPNPreferences.h"

#include "Async.h"
#include "PacketTunnel.h"
#include "VPNError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// One file entry: the identifier that ties a manager and its connection to it, and the settings
// saved with it.
struct SavedConfiguration {
    QUuid identifier;
    TunnelProviderSettings settings;
};
using SavedConfigurations = QList<SavedConfiguration>;

// Thrown for a file that exists but cannot be opened or parsed, or that holds an entry without a
// valid identifier.
DomainError unreadable()
{
    return VPNError::make(VPNError::Code::configurationReadWriteFailed,
                          QStringLiteral("The VPN preferences could not be read."));
}

DomainError notFound()
{
    return VPNError::make(VPNError::Code::configurationInvalid,
                          QStringLiteral("The VPN configuration could not be found."));
}

// Each connect rule is written with its interface type as an integer; the protocol section is
// written only when the settings have one.
QJsonObject toJson(const SavedConfiguration &saved)
{
    const TunnelProviderSettings &settings = saved.settings;
    QJsonArray rules;
    for (const OnDemandRuleConnect &rule : settings.onDemandRules)
        rules << QJsonObject{
            {QStringLiteral("action"), QStringLiteral("connect")},
            {QStringLiteral("interfaceTypeMatch"), static_cast<int>(rule.interfaceTypeMatch)}};
    QJsonObject object{
        {QStringLiteral("identifier"), saved.identifier.toString(QUuid::WithoutBraces)},
        {QStringLiteral("localizedDescription"), settings.localizedDescription},
        {QStringLiteral("isEnabled"), settings.isEnabled},
        {QStringLiteral("onDemandRules"), rules},
        {QStringLiteral("isOnDemandEnabled"), settings.isOnDemandEnabled},
    };
    if (const auto &protocol = settings.protocolConfiguration)
        object.insert(
            QStringLiteral("protocolConfiguration"),
            QJsonObject{
                {QStringLiteral("providerBundleIdentifier"), protocol->providerBundleIdentifier},
                {QStringLiteral("serverAddress"), protocol->serverAddress},
                {QStringLiteral("providerConfiguration"),
                 QJsonObject::fromVariantMap(protocol->providerConfiguration)},
            });
    return object;
}

SavedConfiguration fromJson(const QJsonObject &object)
{
    SavedConfiguration saved;
    saved.identifier = QUuid::fromString(object.value(QStringLiteral("identifier")).toString());
    // A missing or malformed identifier gives a null QUuid, which makes the whole file unreadable
    // rather than skipping that entry.
    if (saved.identifier.isNull())
        throw unreadable();
    TunnelProviderSettings &settings = saved.settings;
    settings.localizedDescription = object.value(QStringLiteral("localizedDescription")).toString();
    settings.isEnabled = object.value(QStringLiteral("isEnabled")).toBool();
    settings.isOnDemandEnabled = object.value(QStringLiteral("isOnDemandEnabled")).toBool();
    const QJsonArray rules = object.value(QStringLiteral("onDemandRules")).toArray();
    for (qsizetype index = 0; index < rules.size(); ++index)
        settings.onDemandRules << OnDemandRuleConnect{};
    const QJsonValue protocol = object.value(QStringLiteral("protocolConfiguration"));
    // Without an object here, protocolConfiguration stays unset and a started tunnel gets empty
    // text.
    if (protocol.isObject()) {
        const QJsonObject fields = protocol.toObject();
        settings.protocolConfiguration = TunnelProviderProtocol{
            fields.value(QStringLiteral("providerBundleIdentifier")).toString(),
            fields.value(QStringLiteral("serverAddress")).toString(),
            fields.value(QStringLiteral("providerConfiguration")).toObject().toVariantMap(),
        };
    }
    return saved;
}

SavedConfigurations readFile(const QString &filePath)
{
    QFile file(filePath);
    // No file yet means no configurations, not an error, so the first loadAll returns an empty
    // list.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Invalid JSON or a top-level array throws; a missing "configurations" key reads as an empty
    // list, and a non-object entry fails on its identifier.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw unreadable();
    SavedConfigurations configurations;
    const QJsonArray entries = document.object().value(QStringLiteral("configurations")).toArray();
    for (const auto &entry : entries)
        configurations << fromJson(entry.toObject());
    return configurations;
}

// Written to a temporary file made owner-only before it holds anything, then renamed over the
// old file, so a crash never leaves a half-written or readable file behind.
void writeFile(const QString &filePath, const SavedConfigurations &configurations)
{
    QJsonArray entries;
    for (const SavedConfiguration &saved : configurations)
        entries << toJson(saved);
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{QStringLiteral("configurations"), entries}}).toJson();

    // Creates the parent folder for a first save; if that fails, open below fails and the save
    // throws.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QSaveFile file(filePath);
    // The chain stops at the first failing step; until commit() succeeds the old file is left as
    // it was, since QSaveFile replaces it only on commit.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        throw VPNError::make(VPNError::Code::configurationReadWriteFailed,
                             QStringLiteral("The VPN configuration could not be saved."));
}

// Returns a pointer into `configurations`, valid only while that list is unchanged; a null
// identifier never matches, so a manager never saved is never found.
SavedConfiguration *find(SavedConfigurations &configurations, const QUuid &identifier)
{
    for (SavedConfiguration &saved : configurations) {
        if (!identifier.isNull() && saved.identifier == identifier)
            return &saved;
    }
    return nullptr;
}

// The connection of a saved configuration. Like the system, it starts the tunnel from the
// configuration as saved, not from any object in memory.
class LocalVPNConnection final : public VPNConnection {
public:
    // Starts disconnected and forwards every PacketTunnel status change to the connection's own
    // status.
    LocalVPNConnection(QString filePath, QUuid identifier)
        : VPNConnection(disconnected)
        , m_filePath(std::move(filePath))
        , m_identifier(identifier)
    {
        QObject::connect(&m_tunnel, &PacketTunnel::statusChanged, this,
                         [this](int status) { setStatus(status); });
    }

    QCoro::Task<void> startTunnel() override
    {
        // The QPointer notices if the connection is destroyed during the yield, so the body never
        // reaches a deleted object.
        const QPointer<LocalVPNConnection> self(this);
        co_await Async::yield();
        if (!self)
            throw CancellationError();
        // The file is reread at each start, so settings saved after the connection was made take
        // effect, and a removed entry throws notFound.
        SavedConfigurations configurations = readFile(m_filePath);
        const SavedConfiguration *saved = find(configurations, m_identifier);
        if (!saved)
            throw notFound();
        const auto &protocol = saved->settings.protocolConfiguration;
        // With no protocol section or no "tunnelConfig" key, the tunnel is started with an empty
        // string.
        const QVariant tunnelConfig =
            protocol ? protocol->providerConfiguration.value(QStringLiteral("tunnelConfig"))
                     : QVariant();
        m_tunnel.start(tunnelConfig.toString());
    }

    void stopTunnel() override { m_tunnel.stop(); }

private:
    QString m_filePath;
    QUuid m_identifier;
    PacketTunnel m_tunnel;
};

} // namespace

FileVPNPreferences::FileVPNPreferences(VPNPermissionPrompt &prompt, QString filePath)
    : m_prompt(prompt)
    , m_filePath(std::move(filePath))
{
}

QString FileVPNPreferences::defaultFilePath()
{
    // The shared data folder of the platform, in a halvex subfolder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/halvex/vpn-configurations.json");
}

QCoro::Task<VPNPreferences::Managers> FileVPNPreferences::loadAll()
{
    co_await Async::yield(m_lifetime);
    Managers managers;
    // Managers of the same identifier share one connection, since connectionFor caches by
    // identifier.
    for (const SavedConfiguration &saved : readFile(m_filePath))
        managers << std::make_shared<TunnelProviderManager>(saved.identifier, saved.settings,
                                                            connectionFor(saved.identifier));
    co_return managers;
}

QCoro::Task<void> FileVPNPreferences::save(std::shared_ptr<TunnelProviderManager> manager)
{
    // Taken before the first wait so it can be rechecked after the permission question, a second
    // suspension that the yield does not cover.
    const Async::Lifetime::Guard alive = m_lifetime.guard();
    co_await Async::yield(m_lifetime);
    SavedConfigurations configurations = readFile(m_filePath);
    // An identifier already in the file means permission was given before: settings are replaced
    // in place and no question is asked.
    if (SavedConfiguration *saved = find(configurations, manager->identifier())) {
        saved->settings = manager->settings();
        writeFile(m_filePath, configurations);
        co_return;
    }

    // A refusal throws permissionDenied and leaves the file untouched.
    if (!co_await m_prompt.requestPermission(manager->localizedDescription))
        throw VPNError::permissionDenied();
    alive.check();
    // The question may have taken a while: start again from the file as it is now.
    configurations = readFile(m_filePath);
    // A manager that brought its own identifier keeps it, else a fresh one is made; either is then
    // passed to bind() with its cached connection.
    const QUuid identifier =
        manager->identifier().isNull() ? QUuid::createUuid() : manager->identifier();
    configurations << SavedConfiguration{identifier, manager->settings()};
    writeFile(m_filePath, configurations);
    manager->bind(identifier, connectionFor(identifier));
}

QCoro::Task<void> FileVPNPreferences::load(std::shared_ptr<TunnelProviderManager> manager)
{
    co_await Async::yield(m_lifetime);
    SavedConfigurations configurations = readFile(m_filePath);
    const SavedConfiguration *saved = find(configurations, manager->identifier());
    if (!saved)
        throw notFound();
    // Overwrites the manager's settings with the saved copy; a null identifier or one absent from
    // the file throws notFound instead.
    manager->settings() = saved->settings;
}

std::shared_ptr<VPNConnection> FileVPNPreferences::connectionFor(const QUuid &identifier)
{
    // operator[] inserts an empty pointer for a new identifier, filled below; the hash keeps every
    // connection for the preferences' whole life, so callers for one identifier share one object
    // and status.
    auto &connection = m_connections[identifier];
    if (!connection)
        connection = std::make_shared<LocalVPNConnection>(m_filePath, identifier);
    return connection;
}
