/*
 * Keeps the model's published state (node list, active node, wallet, load and connection flags)
 * and derives the filtered list, groups and view lists from it lazily. The catalogue caches are
 * keyed on the protocol filter and dropped whenever setNodes replaces the list. bootstrap reads
 * the tunnel status, then the wallet, then the nodes, one after another. The entered flag, the
 * active node's address and the vpnPrimeShown flag persist in the user defaults.
 */
#include "AppModel.h"

#include "core/LocalizationManager.h"
#include "core/SessionStore.h"
#include "platform/NetworkPathMonitor.h"
#include "platform/Published.h"
#include "platform/UserDefaults.h"

#include <QPointer>

namespace {

const QString hasEnteredAppKey = QStringLiteral("hasEnteredApp");
const QString activeNodeAddressKey = QStringLiteral("activeNodeAddress");
const QString vpnPrimeShownKey = QStringLiteral("vpnPrimeShown");
// Group count shown before more is loaded; it equals the header's default for m_displayLimit.
constexpr qint64 firstPageOfGroups = 10;

} // namespace

AppModel::AppModel(Services services, QObject *parent)
    : QObject(parent)
    , m_defaults(services.defaults)
    , m_pathMonitor(services.pathMonitor)
    , m_clock(services.clock)
    , m_settings(new AppSettings(services.defaults, this))
    , m_vpn(new VPNManager(services.vpnPreferences, services.extensions, this))
{
    SessionStore::appAccountToken();
    m_hasEnteredApp = m_defaults.boolValue(hasEnteredAppKey);

    // Both observations are delivered on a later turn of the event loop and end with the model.
    const VPNManager::Status initial = m_vpn->status();
    // The initial status is posted before the statusChanged connection exists, so any status
    // change queued afterwards is handled after it.
    QMetaObject::invokeMethod(
        this, [this, initial] { handleVPNStatus(initial); }, Qt::QueuedConnection);
    connect(m_vpn, &VPNManager::statusChanged, this, &AppModel::handleVPNStatus,
            Qt::QueuedConnection);
    connect(m_settings, &AppSettings::changed, this, &AppModel::forwardObjectWillChange,
            Qt::QueuedConnection);
    // Emitted directly, not queued. The catalogue itself is rebuilt on the next read, because
    // catalogue() compares the filter it was built with.
    connect(m_settings, &AppSettings::protocolFilterChanged, this, [this] {
        emit filteredNodesChanged();
        emit nodeGroupsChanged();
    });

    startPathMonitor();
}

void AppModel::setShowVPNPrime(bool show)
{
    assignPublished(this, m_showVPNPrime, show, &AppModel::showVPNPrimeChanged);
}

void AppModel::resetDisplayLimit()
{
    setDisplayLimit(firstPageOfGroups);
}

void AppModel::setDisplayLimit(qint64 limit)
{
    assignPublished(this, m_displayLimit, limit, &AppModel::displayLimitChanged);
}

void AppModel::setHasEnteredApp(bool entered)
{
    if (m_hasEnteredApp != entered) {
        m_hasEnteredApp = entered;
        emit hasEnteredAppChanged();
    }
    m_defaults.setBool(hasEnteredAppKey, entered);
}

// Switching takes precedence, then initiating. For example, initiating with a disconnected tunnel
// shows connecting, while initiating with a connected tunnel shows connected.
VPNManager::Status AppModel::displayStatus() const
{
    if (m_isSwitching)
        return VPNManager::Status::connecting;
    if (m_isInitiating && m_connectionStatus != VPNManager::Status::connected)
        return VPNManager::Status::connecting;
    return m_connectionStatus;
}

// Only the tunnel's own status counts here, not the initiating or switching flags.
bool AppModel::isTransitioning() const
{
    return m_connectionStatus == VPNManager::Status::connecting ||
           m_connectionStatus == VPNManager::Status::disconnecting;
}

// Catalogue

const AppModel::Catalogue &AppModel::catalogue() const
{
    const QString filter = m_settings->protocolFilter();
    // Rebuilt when absent or when the filter differs from the stored one; setNodes clears it, so a
    // new node list also forces a rebuild. Groups and view lists start empty and are filled on
    // demand.
    if (!m_catalogue || m_catalogue->protocolFilter != filter)
        m_catalogue = Catalogue{filter, NodeCatalogue::filteredNodes(m_nodes, filter), {}, {}, {}};
    return *m_catalogue;
}

QList<Node> AppModel::filteredNodes() const
{
    return catalogue().filtered;
}

const QList<NodeGroup> &AppModel::cachedGroups() const
{
    const Catalogue &current = catalogue();
    // Groups are computed from the filtered nodes on first request and then kept until the
    // catalogue is replaced.
    if (!current.groups)
        current.groups = NodeCatalogue::nodeGroups(current.filtered);
    // The reference stays valid only until the next catalogue rebuild replaces m_catalogue.
    return *current.groups;
}

QList<NodeGroup> AppModel::nodeGroups() const
{
    return cachedGroups();
}

std::optional<Node> AppModel::bestNode() const
{
    return NodeCatalogue::bestNode(catalogue().filtered);
}

bool AppModel::groupContainsActiveNode(const NodeGroup &group) const
{
    return NodeCatalogue::groupContainsActiveNode(group, m_activeNode);
}

bool AppModel::groupContainsActiveNode(const QString &groupId) const
{
    const QList<NodeGroup> &groups = cachedGroups();
    // An id not among the current groups, such as one from an older list, gives false.
    const auto found = std::find_if(groups.cbegin(), groups.cend(),
                                    [&](const NodeGroup &group) { return group.id == groupId; });
    return found != groups.cend() && groupContainsActiveNode(*found);
}

void AppModel::loadMoreIfNeeded(const NodeGroup &group)
{
    loadMoreIfNeeded(group.id);
}

void AppModel::loadMoreIfNeeded(const QString &groupId)
{
    // NodeCatalogue derives the new limit from the groups, the current limit and the group just
    // shown.
    setDisplayLimit(NodeCatalogue::limitAfterShowing(cachedGroups(), m_displayLimit, groupId));
}

QVariantList AppModel::nodesForView() const
{
    // Built once per node list; setNodes resets this cache.
    if (!m_nodesForView) {
        QVariantList list;
        list.reserve(m_nodes.size());
        for (const Node &node : m_nodes)
            list.append(QVariant::fromValue(node));
        m_nodesForView = std::move(list);
    }
    return *m_nodesForView;
}

QVariant AppModel::activeNodeForView() const
{
    // No active node gives an invalid QVariant, which QML reads as undefined.
    return m_activeNode ? QVariant::fromValue(*m_activeNode) : QVariant();
}

QVariantList AppModel::filteredNodesForView() const
{
    const Catalogue &current = catalogue();
    if (!current.filteredForView) {
        QVariantList list;
        list.reserve(current.filtered.size());
        for (const Node &node : current.filtered)
            list.append(QVariant::fromValue(node));
        current.filteredForView = std::move(list);
    }
    return *current.filteredForView;
}

QVariantList AppModel::nodeGroupsForView() const
{
    const QList<NodeGroup> &groups = cachedGroups();
    // cachedGroups() has just made sure m_catalogue exists, so it must run before this
    // dereference.
    const Catalogue &current = *m_catalogue;
    if (!current.groupsForView) {
        QVariantList list;
        list.reserve(groups.size());
        for (const NodeGroup &group : groups)
            list.append(QVariant::fromValue(group));
        current.groupsForView = std::move(list);
    }
    return *current.groupsForView;
}

// Start-up, wallet and nodes

std::optional<APIClient> AppModel::makeClient() const
{
    // No client is produced when the configured base URL text cannot be turned into one.
    return APIClient::fromBaseURLText(AppSettings::apiBaseURLString(), m_clock);
}

QCoro::Task<void> AppModel::bootstrap()
{
    // Each check of this pointer after an await stops the coroutine before it touches members of a
    // destroyed model.
    const QPointer<AppModel> self(this);
    co_await m_vpn->refreshStatus();
    if (!self)
        co_return;
    // A tunnel found running is one the user wants up; its session is not ours to end.
    if (m_vpn->status() == VPNManager::Status::connected)
        m_intendedConnected = true;
    // The steps are awaited in order, so nodes load only after the wallet refresh has ended.
    co_await refreshWallet();
    if (!self)
        co_return;
    co_await loadNodes(false);
}

QCoro::Task<void> AppModel::refreshWallet()
{
    const QPointer<AppModel> self(this);
    // Without a client the wallet stays as it was and no error is shown, unlike in loadNodes.
    const std::optional<APIClient> client = makeClient();
    if (!client)
        co_return;
    try {
        const WalletResponse wallet = co_await client->fetchWallet();
        // Checked after the await: the model may be gone by the time the reply arrives.
        if (self)
            setWallet(wallet.hasWallet, wallet.address);
    } catch (const std::exception &) {
        // A background refresh keeps what it had.
    }
}

QCoro::Task<void> AppModel::loadNodes(bool force)
{
    const QPointer<AppModel> self(this);
    const std::optional<APIClient> client = makeClient();
    if (!client) {
        // Without a client only the error is set; the loading flag and hasLoadedNodes stay
        // untouched.
        setLoadError(LocalizationManager::shared().translate(
            QStringLiteral("Unable to reach the network.")));
        co_return;
    }
    setIsLoadingNodes(true);
    // The previous error is cleared before the fetch, so no stale message shows while loading.
    setLoadError(std::nullopt);
    try {
        NodesResponse reply = co_await client->fetchNodes(force);
        if (!self)
            co_return;
        // Order matters: the new list resets the caches, the limit returns to the first page, the
        // saved active node is looked up, and only if none is active is the best node chosen.
        setNodes(std::move(reply.nodes));
        setDisplayLimit(firstPageOfGroups);
        restoreActiveNode();
        ensureActiveNode();
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        // A failed load keeps the previous nodes; only the error text changes.
        setLoadError(localizedDescription(error));
    }
    // Reached after success and after a caught failure, but not when the client was missing or the
    // model is gone.
    setHasLoadedNodes();
    setIsLoadingNodes(false);
}

void AppModel::restoreActiveNode()
{
    // An active node already set is never replaced by the stored one.
    if (m_activeNode)
        return;
    const std::optional<QString> address = m_defaults.string(activeNodeAddressKey);
    if (!address)
        return;
    const auto found = std::find_if(m_nodes.cbegin(), m_nodes.cend(),
                                    [&](const Node &node) { return node.address == *address; });
    // setActiveNodeValue does not rewrite the stored address. A stored address no longer listed
    // leaves no active node, and ensureActiveNode then picks one.
    if (found != m_nodes.cend())
        setActiveNodeValue(*found);
}

void AppModel::ensureActiveNode()
{
    if (m_activeNode)
        return;
    // bestNode works on the filtered catalogue, so under a protocol filter it picks among matching
    // nodes only; an empty filtered list leaves no active node.
    if (const std::optional<Node> best = bestNode())
        setActiveNode(best);
}

void AppModel::setActiveNode(const std::optional<Node> &node)
{
    setActiveNodeValue(node);
    // A node stores its address. No node removes the key, so the next restoreActiveNode finds
    // nothing.
    if (node)
        m_defaults.setString(activeNodeAddressKey, node->address);
    else
        m_defaults.remove(activeNodeAddressKey);
}

QCoro::Task<void> AppModel::maybeShowVPNPrime()
{
    const QPointer<AppModel> self(this);
    if (m_defaults.boolValue(vpnPrimeShownKey))
        co_return;
    const bool hasConfiguration = co_await m_vpn->hasSavedConfiguration();
    if (!self)
        co_return;
    // Set whether or not the prime is then shown, so the check happens once per defaults store.
    m_defaults.setBool(vpnPrimeShownKey, true);
    if (!hasConfiguration)
        setShowVPNPrime(true);
}

QCoro::Task<bool> AppModel::requestPermissionFromPrime()
{
    // Marked as shown before the install, so a failed or refused install does not bring the prime
    // back.
    m_defaults.setBool(vpnPrimeShownKey, true);
    try {
        // Any std::exception from the install, including a refusal, becomes false.
        co_await m_vpn->installProfile();
    } catch (const std::exception &) {
        co_return false;
    }
    co_return true;
}

QCoro::QmlTask AppModel::bootstrapTask()
{
    return bootstrap();
}

QCoro::QmlTask AppModel::loadNodesTask(bool force)
{
    return loadNodes(force);
}

QCoro::QmlTask AppModel::maybeShowVPNPrimeTask()
{
    return maybeShowVPNPrime();
}

QCoro::QmlTask AppModel::requestPermissionFromPrimeTask()
{
    return requestPermissionFromPrime();
}

// Reached through the queued connection from AppSettings::changed, so views hear changed() on a
// later event-loop turn.
void AppModel::forwardObjectWillChange()
{
    emit changed();
}

// Published fields

void AppModel::setNodes(QList<Node> nodes)
{
    m_nodes = std::move(nodes);
    // Both caches derive from m_nodes; the filter-keyed catalogue would otherwise keep serving the
    // old list.
    m_catalogue.reset();
    m_nodesForView.reset();
    // The filtered list and the groups also derive from the node list, so their signals follow.
    emit nodesChanged();
    emit filteredNodesChanged();
    emit nodeGroupsChanged();
}

void AppModel::setActiveNodeValue(const std::optional<Node> &node)
{
    assignPublished(this, m_activeNode, node, &AppModel::activeNodeChanged);
}

void AppModel::setIsLoadingNodes(bool loading)
{
    assignPublished(this, m_isLoadingNodes, loading, &AppModel::isLoadingNodesChanged);
}

void AppModel::setHasLoadedNodes()
{
    assignPublished(this, m_hasLoadedNodes, true, &AppModel::hasLoadedNodesChanged);
}

void AppModel::setLoadError(const std::optional<QString> &text)
{
    assignPublished(this, m_loadError, text, &AppModel::loadErrorChanged);
}

void AppModel::setWallet(bool hasWallet, const std::optional<QString> &address)
{
    assignPublished(this, m_hasWallet, hasWallet, &AppModel::hasWalletChanged);
    assignPublished(this, m_walletAddress, address, &AppModel::walletAddressChanged);
}

void AppModel::setConnectionStatus(VPNManager::Status status)
{
    if (m_connectionStatus == status)
        return;
    // Recorded before the change, so isTransitioningChanged fires only on a flip: going from
    // connecting to disconnecting keeps it true and emits nothing.
    const bool wasTransitioning = isTransitioning();
    m_connectionStatus = status;
    emit connectionStatusChanged();
    if (wasTransitioning != isTransitioning())
        emit isTransitioningChanged();
    // The display status depends on the stored status, so it is recomputed last.
    publishDisplayStatus();
}

void AppModel::setConnectError(const std::optional<QString> &text)
{
    assignPublished(this, m_connectError, text, &AppModel::connectErrorChanged);
}

void AppModel::setIsInitiating(bool initiating)
{
    // The display status is recomputed only when assignPublished returns true.
    if (assignPublished(this, m_isInitiating, initiating, &AppModel::isInitiatingChanged))
        publishDisplayStatus();
}

void AppModel::setIsSwitching(bool switching)
{
    if (assignPublished(this, m_isSwitching, switching, &AppModel::isSwitchingChanged))
        publishDisplayStatus();
}

void AppModel::setConnectPhase(ConnectPhase phase)
{
    assignPublished(this, m_connectPhase, phase, &AppModel::connectPhaseChanged);
}

void AppModel::publishDisplayStatus()
{
    const VPNManager::Status status = displayStatus();
    // Compared with the last published value, so a flag change that leaves the display status as
    // it was emits nothing. For example, setting isSwitching while initiating keeps it at
    // connecting.
    if (m_publishedDisplayStatus == status)
        return;
    m_publishedDisplayStatus = status;
    emit displayStatusChanged();
}
