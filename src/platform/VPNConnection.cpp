/*
 * A plain VPN connection that holds an integer status, cannot start its tunnel, and reports each
 * real status change through the one process-wide VPNStatusCenter, which delivers the notice on a
 * later event-loop turn.
 */
#include "VPNConnection.h"

#include "Async.h"
#include "VPNError.h"

#include <QPointer>

VPNConnection::VPNConnection(int status, QObject *parent)
    : QObject(parent)
    , m_status(status)
{
}

QCoro::Task<void> VPNConnection::startTunnel()
{
    // The coroutine suspends once before throwing, so the caller sees the failure only after the
    // call has returned its task.
    co_await Async::yield();
    throw VPNError::make(VPNError::Code::configurationInvalid,
                         QStringLiteral("The VPN configuration has not been saved."));
}

void VPNConnection::stopTunnel() {}

void VPNConnection::setStatus(int status)
{
    // An unchanged status posts nothing, so listeners hear only of real changes.
    if (m_status == status)
        return;
    m_status = status;
    VPNStatusCenter::shared().post(this);
}

VPNStatusCenter &VPNStatusCenter::shared()
{
    // A function-local static, built on first use and shared by every caller.
    static VPNStatusCenter center;
    return center;
}

void VPNStatusCenter::post(QObject *object)
{
    // An object destroyed before delivery is reported as no object.
    QMetaObject::invokeMethod(
        this, [this, target = QPointer<QObject>(object)] { emit statusDidChange(target.data()); },
        Qt::QueuedConnection);
}
