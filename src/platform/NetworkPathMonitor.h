#pragma once

#include <QObject>

// Watches whether the machine has a usable network path. Reports arrive on a later turn of the
// event loop, never inside the call that caused them.
class NetworkPathMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts watching; the first report describes the path at the start.
    virtual void start() = 0;

signals:
    void pathUpdated(bool satisfied);

protected:
    void report(bool satisfied);
};

// Over the system's network information: online or site reachability is a usable path. Without
// a backend to ask, the path counts as usable once, at the start.
class SystemNetworkPathMonitor final : public NetworkPathMonitor {
    Q_OBJECT
public:
    using NetworkPathMonitor::NetworkPathMonitor;

    void start() override;
};
