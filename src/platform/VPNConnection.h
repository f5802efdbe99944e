#pragma once

#include <QCoroTask>
#include <QObject>

// The connection of one VPN configuration: its status and the tunnel start and stop.
// A configuration that was never saved has this plain connection: its status is invalid and
// it cannot start.
class VPNConnection : public QObject {
    Q_OBJECT
public:
    // The system's numeric status values.
    enum Status : int {
        invalid = 0,
        disconnected = 1,
        connecting = 2,
        connected = 3,
        reasserting = 4,
        disconnecting = 5,
    };

    explicit VPNConnection(int status = invalid, QObject *parent = nullptr);

    int status() const { return m_status; }

    // Fails with the system's error when it refuses the start; success means only that the
    // start was accepted: the status reports the rest.
    virtual QCoro::Task<void> startTunnel();
    // Does not wait for the tunnel to be down.
    virtual void stopTunnel();

protected:
    // Posts the status notification for this connection when the status changes.
    void setStatus(int status);

private:
    int m_status;
};

// The process-wide notification of VPN status changes: `statusDidChange` names the object the
// notification is about, normally a VPNConnection, and is always delivered on a later turn of
// the event loop.
class VPNStatusCenter : public QObject {
    Q_OBJECT
public:
    static VPNStatusCenter &shared();

    void post(QObject *object);

signals:
    void statusDidChange(QObject *object);
};
