#pragma once

#include "connection/NodeCatalogue.h"
#include "connection/VPNManager.h"
#include "core/APIClient.h"
#include "core/AppSettings.h"
#include "core/CatalogueRecords.h"
#include "platform/Async.h"
#include "platform/Clock.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>

class NetworkPathMonitor;
class SystemExtensionManager;
class UserDefaults;
class VPNPreferences;

// The connection and catalogue state of the running application: the loaded nodes and the
// chosen one, connect attempts with their watchdog and retries, disconnection, and the quiet
// reconnection when the network returns. Lives on the main thread; views observe it.
class AppModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates the one model.")

    Q_PROPERTY(AppSettings *settings READ settings CONSTANT)
    Q_PROPERTY(VPNManager *vpn READ vpn CONSTANT)
    Q_PROPERTY(QVariantList nodes READ nodesForView NOTIFY nodesChanged)
    Q_PROPERTY(QVariant activeNode READ activeNodeForView NOTIFY activeNodeChanged)
    Q_PROPERTY(bool isLoadingNodes READ isLoadingNodes NOTIFY isLoadingNodesChanged)
    Q_PROPERTY(bool hasLoadedNodes READ hasLoadedNodes NOTIFY hasLoadedNodesChanged)
    Q_PROPERTY(QString loadError READ loadErrorText NOTIFY loadErrorChanged)
    Q_PROPERTY(bool hasLoadError READ hasLoadError NOTIFY loadErrorChanged)
    Q_PROPERTY(bool hasWallet READ hasWallet NOTIFY hasWalletChanged)
    Q_PROPERTY(QString walletAddress READ walletAddressText NOTIFY walletAddressChanged)
    Q_PROPERTY(
        VPNManager::Status connectionStatus READ connectionStatus NOTIFY connectionStatusChanged)
    Q_PROPERTY(QString connectError READ connectErrorText NOTIFY connectErrorChanged)
    Q_PROPERTY(bool hasConnectError READ hasConnectError NOTIFY connectErrorChanged)
    Q_PROPERTY(bool isInitiating READ isInitiating NOTIFY isInitiatingChanged)
    Q_PROPERTY(bool isSwitching READ isSwitching NOTIFY isSwitchingChanged)
    Q_PROPERTY(ConnectPhase connectPhase READ connectPhase NOTIFY connectPhaseChanged)
    Q_PROPERTY(bool showVPNPrime READ showVPNPrime WRITE setShowVPNPrime NOTIFY showVPNPrimeChanged)
    Q_PROPERTY(qint64 displayLimit READ displayLimit NOTIFY displayLimitChanged)
    Q_PROPERTY(
        bool hasEnteredApp READ hasEnteredApp WRITE setHasEnteredApp NOTIFY hasEnteredAppChanged)
    Q_PROPERTY(VPNManager::Status displayStatus READ displayStatus NOTIFY displayStatusChanged)
    Q_PROPERTY(bool isTransitioning READ isTransitioning NOTIFY isTransitioningChanged)
    Q_PROPERTY(QVariantList filteredNodes READ filteredNodesForView NOTIFY filteredNodesChanged)
    Q_PROPERTY(QVariantList nodeGroups READ nodeGroupsForView NOTIFY nodeGroupsChanged)

public:
    enum class ConnectPhase { idle, selecting, permission, establishing };
    Q_ENUM(ConnectPhase)

    // What the model is built on; production passes the system's, tests their doubles.
    struct Services {
        UserDefaults &defaults;
        VPNPreferences &vpnPreferences;
        SystemExtensionManager &extensions;
        NetworkPathMonitor &pathMonitor;
        Clock &clock;
    };

    // Tasks still waiting when the model goes away end quietly at their next step.
    explicit AppModel(Services services, QObject *parent = nullptr);

    AppSettings *settings() const { return m_settings; }
    VPNManager *vpn() const { return m_vpn; }

    const QList<Node> &nodes() const { return m_nodes; }
    const std::optional<Node> &activeNode() const { return m_activeNode; }
    bool isLoadingNodes() const { return m_isLoadingNodes; }
    // A load of the node list has ended, whatever its outcome: before that, an empty list
    // only means that nobody has asked yet.
    bool hasLoadedNodes() const { return m_hasLoadedNodes; }
    const std::optional<QString> &loadError() const { return m_loadError; }
    bool hasLoadError() const { return m_loadError.has_value(); }
    bool hasWallet() const { return m_hasWallet; }
    const std::optional<QString> &walletAddress() const { return m_walletAddress; }
    VPNManager::Status connectionStatus() const { return m_connectionStatus; }
    const std::optional<QString> &connectError() const { return m_connectError; }
    bool hasConnectError() const { return m_connectError.has_value(); }
    bool isInitiating() const { return m_isInitiating; }
    bool isSwitching() const { return m_isSwitching; }
    ConnectPhase connectPhase() const { return m_connectPhase; }
    bool showVPNPrime() const { return m_showVPNPrime; }
    void setShowVPNPrime(bool show);
    qint64 displayLimit() const { return m_displayLimit; }
    void setDisplayLimit(qint64 limit);
    bool hasEnteredApp() const { return m_hasEnteredApp; }
    // Stored on every assignment, also of the current value.
    void setHasEnteredApp(bool entered);

    // Internal state of the connect flow, read by tests.
    const TaskHandle &connectTask() const { return m_connectTask; }
    qint64 connectGeneration() const { return m_connectGeneration; }
    const TaskHandle &watchdogTask() const { return m_watchdogTask; }
    bool allowFailoverForConnect() const { return m_allowFailoverForConnect; }
    bool intendedConnected() const { return m_intendedConnected; }
    bool lastPathSatisfied() const { return m_lastPathSatisfied; }
    const TaskHandle &healingTask() const { return m_healingTask; }
    const std::optional<QString> &sessionId() const { return m_sessionId; }

    // Connecting while a switch runs, or while an attempt starts and the tunnel is not up yet;
    // otherwise the tunnel's own status.
    VPNManager::Status displayStatus() const;
    bool isTransitioning() const;

    // The node catalogue over the current nodes, protocol filter and active node.
    QList<Node> filteredNodes() const;
    QList<NodeGroup> nodeGroups() const;
    std::optional<Node> bestNode() const;
    bool groupContainsActiveNode(const NodeGroup &group) const;
    Q_INVOKABLE bool groupContainsActiveNode(const QString &groupId) const;
    void loadMoreIfNeeded(const NodeGroup &group);
    Q_INVOKABLE void loadMoreIfNeeded(const QString &groupId);
    // Back to the first page of groups: the main window does this when the protocol changes.
    Q_INVOKABLE void resetDisplayLimit();

    // Start-up work of the main window: tunnel status, wallet, nodes.
    QCoro::Task<void> bootstrap();
    QCoro::Task<void> refreshWallet();
    QCoro::Task<void> loadNodes(bool force);
    void restoreActiveNode();
    void ensureActiveNode();
    void setActiveNode(const std::optional<Node> &node);
    QCoro::Task<void> maybeShowVPNPrime();
    QCoro::Task<bool> requestPermissionFromPrime();

    // The same operations for views, which may follow them with .then().
    Q_INVOKABLE QCoro::QmlTask bootstrapTask();
    Q_INVOKABLE QCoro::QmlTask loadNodesTask(bool force);
    Q_INVOKABLE QCoro::QmlTask maybeShowVPNPrimeTask();
    Q_INVOKABLE QCoro::QmlTask requestPermissionFromPrimeTask();

    // The user's controls; each returns at once.
    Q_INVOKABLE void selectNode(const Node &node);
    // The listed node with this address, for views that hold only the address.
    Q_INVOKABLE void selectNode(const QString &address);
    Q_INVOKABLE void toggleConnection();
    Q_INVOKABLE void resetForSignOut();
    void beginConnect(const std::optional<Node> &node);
    QCoro::Task<void> disconnect();

    static QString friendlyMessage(const std::exception &error);
    static bool isTransientNetworkError(const std::exception &error);

signals:
    void nodesChanged();
    void activeNodeChanged();
    void isLoadingNodesChanged();
    void hasLoadedNodesChanged();
    void loadErrorChanged();
    void hasWalletChanged();
    void walletAddressChanged();
    void connectionStatusChanged();
    void connectErrorChanged();
    void isInitiatingChanged();
    void isSwitchingChanged();
    void connectPhaseChanged();
    void showVPNPrimeChanged();
    void displayLimitChanged();
    void hasEnteredAppChanged();
    void displayStatusChanged();
    void isTransitioningChanged();
    void filteredNodesChanged();
    void nodeGroupsChanged();
    // Announced after each change of the preferences, for views that observe only the model.
    void changed();

private:
    // Connect flow.
    bool isBusy() const;
    void startDisconnect();
    void beginInitiating();
    QCoro::Task<void> runWatchdog(CancellationToken token);
    QCoro::Task<void> runConnectAttempt(qint64 generation, std::optional<Node> node,
                                        CancellationToken token);
    QCoro::Task<bool> ensureVPNPermission(CancellationToken token);
    QCoro::Task<void> teardownForSwitch();
    QCoro::Task<void> performConnect(qint64 generation, CancellationToken token);
    QCoro::Task<void> connectWithRetry(APIClient client, Node node, CancellationToken token);
    QCoro::Task<void> connectToNode(APIClient client, Node node, CancellationToken token);
    QCoro::Task<void> prepareTunnel();
    QCoro::Task<void> applySession(ConnectResponse response, Node requested, QString privateKey,
                                   quint64 disconnectsBefore);
    void handleVPNStatus(VPNManager::Status status);
    void resetConnectUI();
    void resetIfCurrent(qint64 generation);
    void forwardObjectWillChange();
    std::optional<APIClient> makeClient() const;

    // Reconnection.
    void startPathMonitor();
    void handlePathUpdate(bool satisfied);
    QCoro::Task<void> healConnection(CancellationToken token);

    // Published fields.
    void setNodes(QList<Node> nodes);
    void setActiveNodeValue(const std::optional<Node> &node);
    void setIsLoadingNodes(bool loading);
    void setHasLoadedNodes();
    void setLoadError(const std::optional<QString> &text);
    void setWallet(bool hasWallet, const std::optional<QString> &address);
    void setConnectionStatus(VPNManager::Status status);
    void setConnectError(const std::optional<QString> &text);
    void setIsInitiating(bool initiating);
    void setIsSwitching(bool switching);
    void setConnectPhase(ConnectPhase phase);
    void publishDisplayStatus();

    // Views.
    QVariantList nodesForView() const;
    QVariant activeNodeForView() const;
    QString loadErrorText() const { return m_loadError.value_or(QString()); }
    QString walletAddressText() const { return m_walletAddress.value_or(QString()); }
    QString connectErrorText() const { return m_connectError.value_or(QString()); }
    QVariantList filteredNodesForView() const;
    QVariantList nodeGroupsForView() const;
    // The filtered nodes and, once asked for, the groups and the views' lists; computed once
    // per node list and protocol filter.
    struct Catalogue {
        QString protocolFilter;
        QList<Node> filtered;
        mutable std::optional<QList<NodeGroup>> groups;
        mutable std::optional<QVariantList> filteredForView;
        mutable std::optional<QVariantList> groupsForView;
    };
    const Catalogue &catalogue() const;
    const QList<NodeGroup> &cachedGroups() const;

    UserDefaults &m_defaults;
    NetworkPathMonitor &m_pathMonitor;
    Clock &m_clock;

    AppSettings *m_settings;
    VPNManager *m_vpn;
    QList<Node> m_nodes;
    std::optional<Node> m_activeNode;
    bool m_isLoadingNodes = false;
    bool m_hasLoadedNodes = false;
    std::optional<QString> m_loadError;
    bool m_hasWallet = false;
    std::optional<QString> m_walletAddress;
    VPNManager::Status m_connectionStatus = VPNManager::Status::disconnected;
    std::optional<QString> m_connectError;
    bool m_isInitiating = false;
    bool m_isSwitching = false;
    ConnectPhase m_connectPhase = ConnectPhase::idle;
    bool m_showVPNPrime = false;
    TaskHandle m_connectTask;
    qint64 m_connectGeneration = 0;
    TaskHandle m_watchdogTask;
    bool m_allowFailoverForConnect = true;
    bool m_intendedConnected = false;
    bool m_lastPathSatisfied = true;
    TaskHandle m_healingTask;
    qint64 m_displayLimit = 10;
    std::optional<QString> m_sessionId;
    bool m_hasEnteredApp;

    // Disconnects begun so far: a tunnel start that a disconnect overtook is stopped again.
    quint64 m_disconnectCount = 0;
    VPNManager::Status m_publishedDisplayStatus = VPNManager::Status::disconnected;
    mutable std::optional<Catalogue> m_catalogue;
    mutable std::optional<QVariantList> m_nodesForView;
};
