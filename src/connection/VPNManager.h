#pragma once

#include "SystemExtensionManager.h"
#include "core/CatalogueRecords.h"
#include "platform/SharedOutcome.h"
#include "platform/VPNPreferences.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

// The application's one contact with the system's VPN configuration service: it holds at most
// one tunnel-provider configuration, writes a backend session's tunnel configuration into it,
// starts and stops the tunnel, and mirrors the system's status. Main thread only.
class VPNManager final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application model owns the VPN manager.")
    Q_PROPERTY(VPNManager::Status status READ status NOTIFY statusChanged)
public:
    enum class Status { disconnected, connecting, connected, disconnecting, invalid };
    Q_ENUM(Status)

    static inline const QString providerBundleIdentifier =
        QStringLiteral("com.qz.halvex.PacketTunnelSysExt");
    static inline const QString configurationName = QStringLiteral("Halvex VPN");

    explicit VPNManager(VPNPreferences &preferences, SystemExtensionManager &extensions,
                        QObject *parent = nullptr);

    Status status() const { return m_status; }
    static Status mapStatus(int platformStatus);

    // The held configuration; else the first saved one, else a new unsaved one, which is then
    // held. Throws when the preferences cannot be read.
    QCoro::Task<std::shared_ptr<TunnelProviderManager>> loadOrCreateManager();
    // Never fails: a failure to read the preferences reads as disconnected.
    QCoro::Task<void> refreshStatus();
    // Whether a configuration is held, or saved and now held. Never fails.
    QCoro::Task<bool> hasSavedConfiguration();
    // Activates the extension and, when the system holds no configuration of the application,
    // saves a bare one: the system then asks the user for permission. Then refreshes the status
    // from the configuration it holds.
    QCoro::Task<void> installProfile();
    // Writes the session's tunnel configuration into the held configuration, saves it and
    // starts the tunnel. Returns once the start is accepted; the status tells the rest.
    // Arguments are taken by value: the task outlives the caller's temporaries.
    QCoro::Task<void> connect(Node node, WgConfig config, QString privateKey, bool onDemand);
    // Turns on-demand off and stops the tunnel; never fails and does not wait for the tunnel.
    QCoro::Task<void> disconnect();

signals:
    void statusChanged(VPNManager::Status status);

private:
    // Every saved configuration. Callers that find nothing held share one load in flight, so
    // they all end up holding the same configuration.
    QCoro::Task<VPNPreferences::Managers> loadAllShared();
    static QCoro::Task<void> runSharedLoad(QPointer<VPNManager> self, VPNPreferences &preferences,
                                           SharedOutcome<VPNPreferences::Managers> outcome);
    void handleStatusNotification(QObject *object);
    void setStatus(Status status);

    VPNPreferences &m_preferences;
    SystemExtensionManager &m_extensions;
    Status m_status = Status::disconnected;
    std::shared_ptr<TunnelProviderManager> m_manager;
    std::optional<SharedOutcome<VPNPreferences::Managers>> m_pendingLoad;
};
