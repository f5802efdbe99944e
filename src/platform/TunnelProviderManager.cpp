/*
 * A new manager owns a fresh connection of its own. bind replaces the identifier and the
 * connection together, so once saved the manager shares the connection that other objects of the
 * same configuration hold.
 */
#include "TunnelProviderManager.h"

TunnelProviderManager::TunnelProviderManager()
    : m_connection(std::make_shared<VPNConnection>())
{
}

TunnelProviderManager::TunnelProviderManager(QUuid identifier, TunnelProviderSettings settings,
                                             std::shared_ptr<VPNConnection> connection)
    : TunnelProviderSettings(std::move(settings))
    , m_identifier(identifier)
    , m_connection(std::move(connection))
{
}

void TunnelProviderManager::bind(QUuid identifier, std::shared_ptr<VPNConnection> connection)
{
    m_identifier = identifier;
    m_connection = std::move(connection);
}
