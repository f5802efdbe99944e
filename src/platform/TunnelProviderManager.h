#pragma once

#include "VPNConnection.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <QVariantMap>
#include <memory>
#include <optional>

// The protocol of a tunnel-provider configuration: which extension carries the tunnel, the
// server shown in the system's settings, and the extension's own settings.
struct TunnelProviderProtocol {
    QString providerBundleIdentifier;
    QString serverAddress;
    QVariantMap providerConfiguration;

    bool operator==(const TunnelProviderProtocol &) const = default;
};

// An on-demand rule that brings the tunnel up on the matching network interfaces.
struct OnDemandRuleConnect {
    enum class InterfaceType { any = 0 };

    InterfaceType interfaceTypeMatch = InterfaceType::any;

    bool operator==(const OnDemandRuleConnect &) const = default;
};

// The settings of one configuration as the VPN preferences keep them.
struct TunnelProviderSettings {
    std::optional<TunnelProviderProtocol> protocolConfiguration;
    QString localizedDescription;
    bool isEnabled = false;
    QList<OnDemandRuleConnect> onDemandRules;
    bool isOnDemandEnabled = false;

    bool operator==(const TunnelProviderSettings &) const = default;
};

// One tunnel-provider configuration of the application. A new one is unsaved: it has no
// identifier and its connection cannot start. The VPN preferences give it both at its first
// save, and every object loaded for the same configuration shares its connection.
class TunnelProviderManager : public TunnelProviderSettings {
public:
    TunnelProviderManager();
    TunnelProviderManager(QUuid identifier, TunnelProviderSettings settings,
                          std::shared_ptr<VPNConnection> connection);

    TunnelProviderSettings &settings() { return *this; }
    const TunnelProviderSettings &settings() const { return *this; }

    // Null while the configuration was never saved.
    const QUuid &identifier() const { return m_identifier; }
    VPNConnection &connection() const { return *m_connection; }

    // Called by the VPN preferences when they save the configuration for the first time.
    void bind(QUuid identifier, std::shared_ptr<VPNConnection> connection);

private:
    QUuid m_identifier;
    std::shared_ptr<VPNConnection> m_connection;
};
