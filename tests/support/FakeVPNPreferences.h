#pragma once

#include "platform/Errors.h"
#include "platform/VPNPreferences.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <optional>

// Answers the VPN permission question as the test says and counts the questions.
class ScriptedPermissionPrompt final : public VPNPermissionPrompt {
public:
    QCoro::Task<bool> requestPermission(QString configurationName) override;

    bool answer = true;
    QStringList askedFor;
};

// A saved configuration's connection whose status the test pushes.
class FakeVPNConnection final : public VPNConnection {
public:
    explicit FakeVPNConnection(int status = disconnected);

    // Sets the status; a change posts the status notification.
    void push(int status) { setStatus(status); }

    QCoro::Task<void> startTunnel() override;
    void stopTunnel() override;

    // Thrown by every start while set.
    std::optional<DomainError> startRefusal;
    int startCount = 0;
    int stopCount = 0;
    // Whether the last call was a start rather than a stop.
    bool lastCallWasStart = false;
};

// The system's VPN preferences with scripted failures, held loads and recorded saves.
class FakeVPNPreferences final : public QObject, public VPNPreferences {
    Q_OBJECT
public:
    // A configuration as installProfile saves it: bundle, server address, name and enabled.
    static TunnelProviderSettings bareSettings();

    // Stores a configuration as if it had been saved earlier, its tunnel in `status` (a tunnel
    // found running at launch, say); returns its connection.
    FakeVPNConnection &addSaved(const TunnelProviderSettings &settings = bareSettings(),
                                int status = VPNConnection::disconnected);
    FakeVPNConnection *connection(const QUuid &identifier) const;

    QCoro::Task<Managers> loadAll() override;
    QCoro::Task<void> save(std::shared_ptr<TunnelProviderManager> manager) override;
    QCoro::Task<void> load(std::shared_ptr<TunnelProviderManager> manager) override;

    // While set, loadAll() waits for releaseLoads().
    bool holdLoads = false;
    int heldLoads = 0;
    void releaseLoads();

    // Thrown by every call of the operation while set.
    std::optional<DomainError> loadAllFailure;
    std::optional<DomainError> saveFailure;
    std::optional<DomainError> loadFailure;

    ScriptedPermissionPrompt permission;

    struct Saved {
        QUuid identifier;
        TunnelProviderSettings settings;
    };
    // The store, in the order of first saves.
    QList<Saved> store;
    // The settings of every successful save, in order.
    QList<TunnelProviderSettings> saves;
    int loadAllCount = 0;
    int loadCount = 0;

signals:
    void loadsReleased();

private:
    Saved *find(const QUuid &identifier);
    std::shared_ptr<FakeVPNConnection> connectionFor(const QUuid &identifier,
                                                     int status = VPNConnection::disconnected);

    QHash<QUuid, std::shared_ptr<FakeVPNConnection>> m_connections;
};
