#pragma once

#include "Async.h"
#include "VPNPreferences.h"

#include <QHash>

// The VPN preferences kept in a JSON file that only the user can read (the configurations
// hold the tunnel's private key), replaced atomically on every save. Starting a saved
// configuration's connection hands its "tunnelConfig" text to an in-process PacketTunnel.
class FileVPNPreferences final : public VPNPreferences {
public:
    explicit FileVPNPreferences(VPNPermissionPrompt &prompt, QString filePath = defaultFilePath());

    static QString defaultFilePath();
    const QString &filePath() const { return m_filePath; }

    QCoro::Task<Managers> loadAll() override;
    QCoro::Task<void> save(std::shared_ptr<TunnelProviderManager> manager) override;
    QCoro::Task<void> load(std::shared_ptr<TunnelProviderManager> manager) override;

private:
    std::shared_ptr<VPNConnection> connectionFor(const QUuid &identifier);

    VPNPermissionPrompt &m_prompt;
    QString m_filePath;
    QHash<QUuid, std::shared_ptr<VPNConnection>> m_connections;
    Async::Lifetime m_lifetime;
};
