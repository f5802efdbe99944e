/*
 * Reports whether the network path is usable, always through a queued call, so pathUpdated fires
 * on a later turn of the event loop. The system monitor first reads NetworkManager's State
 * property without waiting. Only after that answer does follow load Qt's network-information
 * backend, whose loading calls NetworkManager and blocks. When the probe gets no reply, or no
 * backend loads, the path is reported usable once and nothing follows. Otherwise every
 * reachability change is mapped to satisfied or not.
 */
#include "NetworkPathMonitor.h"

#include "ServiceProbe.h"

#include <QNetworkInformation>

namespace {

// Online and Site count as usable; Local, Disconnected and Unknown do not.
bool isSatisfied(QNetworkInformation::Reachability reachability)
{
    return reachability == QNetworkInformation::Reachability::Online ||
           reachability == QNetworkInformation::Reachability::Site;
}

} // namespace

void NetworkPathMonitor::report(bool satisfied)
{
    // Queued so that a report made inside start() or follow() reaches listeners only after that
    // call has returned.
    QMetaObject::invokeMethod(
        this, [this, satisfied] { emit pathUpdated(satisfied); }, Qt::QueuedConnection);
}

SystemNetworkPathMonitor::SystemNetworkPathMonitor(QDBusConnection systemBus, QObject *parent)
    : NetworkPathMonitor(parent)
    , m_systemBus(std::move(systemBus))
{
}

void SystemNetworkPathMonitor::start()
{
    const QString networkManager = QStringLiteral("org.freedesktop.NetworkManager");
    // ServiceProbe runs the answered callback for a disconnected bus too, so follow() still loads
    // the backend then.
    ServiceProbe::ask(
        m_systemBus,
        {networkManager, QStringLiteral("/org/freedesktop/NetworkManager"), networkManager,
         QStringLiteral("State")},
        this, [this] { follow(); },
        [this] {
            qWarning("SystemNetworkPathMonitor: NetworkManager does not answer; the network "
                     "counts as usable");
            report(true);
        });
}

void SystemNetworkPathMonitor::follow()
{
    // Without a backend or its instance, this single report is the last one the monitor makes.
    if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance()) {
        report(true);
        return;
    }
    QNetworkInformation *information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                report(isSatisfied(reachability));
            });
    // The current state is reported once the handler is connected, so a change that comes after
    // this read still arrives through the signal.
    report(isSatisfied(information->reachability()));
}
