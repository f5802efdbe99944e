#include "NetworkPathMonitor.h"

#include <QNetworkInformation>

namespace {

bool isSatisfied(QNetworkInformation::Reachability reachability)
{
    return reachability == QNetworkInformation::Reachability::Online ||
           reachability == QNetworkInformation::Reachability::Site;
}

} // namespace

void NetworkPathMonitor::report(bool satisfied)
{
    QMetaObject::invokeMethod(
        this, [this, satisfied] { emit pathUpdated(satisfied); }, Qt::QueuedConnection);
}

void SystemNetworkPathMonitor::start()
{
    if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance()) {
        report(true);
        return;
    }
    QNetworkInformation *information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                report(isSatisfied(reachability));
            });
    report(isSatisfied(information->reachability()));
}
