/*
 * Exposes NodeListRules to QML for one AppModel. Each property reads the model when asked, and the
 * single changed signal covers them all, raised on the model's list signals and on a language
 * change, which retranslates every caption. refresh runs a forced loadNodes as a task and reports
 * it through isRefreshing.
 */
#include "NodeListState.h"

#include "core/LocalizationManager.h"
#include "platform/Async.h"
#include "platform/Published.h"

NodeListState::NodeListState(QObject *parent)
    : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &NodeListState::changed);
}

void NodeListState::setAppModel(AppModel *model)
{
    // When follow returns false no signal is emitted.
    if (!follow(m_appModel, model, this,
                {&AppModel::nodeGroupsChanged, &AppModel::displayLimitChanged,
                 &AppModel::loadErrorChanged, &AppModel::isLoadingNodesChanged,
                 &AppModel::hasLoadedNodesChanged},
                &NodeListState::changed))
        return;
    emit appModelChanged();
    emit changed();
}

qsizetype NodeListState::groupCount() const
{
    return m_appModel ? m_appModel->nodeGroups().size() : 0;
}

NodeListRules::Body NodeListState::body() const
{
    // With no model the body is empty, not loading.
    if (!m_appModel)
        return NodeListRules::Body::empty;
    return NodeListRules::body(m_appModel->hasLoadError(), groupCount(),
                               m_appModel->isLoadingNodes(), m_appModel->hasLoadedNodes());
}

QString NodeListState::loadErrorText() const
{
    if (!m_appModel || !m_appModel->loadError())
        return {};
    return NodeListRules::loadErrorText(*m_appModel->loadError());
}

bool NodeListState::showsPagingRow() const
{
    return m_appModel && NodeListRules::showsPagingRow(m_appModel->displayLimit(), groupCount());
}

void NodeListState::refresh()
{
    // A running refresh blocks a second one; refreshAvailable is false while the body is loading.
    if (m_isRefreshing || !m_appModel || !refreshAvailable())
        return;
    setRefreshing(true);
    // QPointer guards, since the task may outlive this object or the model; each is checked after
    // the wait.
    const QPointer<NodeListState> self(this);
    const QPointer<AppModel> model(m_appModel);
    TaskHandle::start([self, model](CancellationToken) -> QCoro::Task<void> {
        if (model)
            co_await model->loadNodes(true);
        if (self)
            self->setRefreshing(false);
    });
}

void NodeListState::setRefreshing(bool refreshing)
{
    // Emits only on a real change.
    if (m_isRefreshing == refreshing)
        return;
    m_isRefreshing = refreshing;
    emit isRefreshingChanged();
}
