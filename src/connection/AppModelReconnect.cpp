// The application model's quiet reconnection when the network returns.
#include "AppModel.h"
#include "platform/NetworkPathMonitor.h"

#include <QPointer>

void AppModel::startPathMonitor()
{
    connect(&m_pathMonitor, &NetworkPathMonitor::pathUpdated, this, &AppModel::handlePathUpdate,
            Qt::QueuedConnection);
    m_pathMonitor.start();
}

void AppModel::handlePathUpdate(bool satisfied)
{
    // Only the change from an unusable to a usable path goes on.
    if (!satisfied || m_lastPathSatisfied) {
        m_lastPathSatisfied = satisfied;
        return;
    }
    if (m_intendedConnected && m_connectionStatus == VPNManager::Status::disconnected &&
        !m_isInitiating) {
        m_healingTask.cancel();
        const QPointer<AppModel> self(this);
        m_healingTask = TaskHandle::start([self](CancellationToken token) -> QCoro::Task<void> {
            if (self)
                co_await self->healConnection(token);
        });
    }
    m_lastPathSatisfied = true;
}

QCoro::Task<void> AppModel::healConnection(CancellationToken token)
{
    const QPointer<AppModel> self(this);
    if (!m_intendedConnected)
        co_return;
    const std::optional<APIClient> client = makeClient();
    if (!client || !m_activeNode)
        co_return;
    // Not an attempt: no number, no permission step, no retries and no text.
    m_allowFailoverForConnect = true;
    beginInitiating();
    try {
        co_await connectToNode(*client, *m_activeNode, token);
        co_return;
    } catch (const std::exception &) {
    }
    if (self)
        resetConnectUI();
}
