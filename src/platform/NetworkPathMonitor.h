#pragma once

#include <QDBusConnection>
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
// a backend to ask, the path counts as usable once, at the start. Qt's backend asks
// NetworkManager with a blocking call as it loads, so it loads once NetworkManager, where it
// runs on `systemBus`, has answered a question asked without waiting; one that never answers
// leaves the path usable, as without a backend.
class SystemNetworkPathMonitor final : public NetworkPathMonitor {
    Q_OBJECT
public:
    explicit SystemNetworkPathMonitor(QDBusConnection systemBus = QDBusConnection::systemBus(),
                                      QObject *parent = nullptr);

    void start() override;

private:
    void follow();

    QDBusConnection m_systemBus;
};
