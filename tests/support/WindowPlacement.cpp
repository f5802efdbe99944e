#include "WindowPlacement.h"

#include <QWindow>
#include <QtGui/private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

void WindowPlacement::moveAsTheWindowManagerDid(QWindow *window, const QRect &geometry)
{
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        window, geometry);
}

bool WindowPlacement::asksForItsPosition(QWindow *window)
{
    // What X11 hands on as the user-specified position of the window's size hints.
    return !QWindowPrivate::get(window)->positionAutomatic;
}
