#include "SheetActivation.h"

#include "platform/WaylandActivation.h"
#include "platform/X11Activation.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Qt follows the X focus by its focus events. XWayland may move the X focus onto a window before
// Qt has seen it leave a sheet that closes, or never move it off that window at all: no event then
// tells Qt, which is left with no focus window while the keys go to that window.
void followX11Focus(QWindow *window)
{
    const QWindow *focused = QGuiApplication::focusWindow();
    if (window->isVisible() && (!focused || !focused->isVisible()) &&
        !QGuiApplicationPrivate::instance()->isWindowBlocked(window) &&
        X11Activation::hasInputFocus(window))
        X11Activation::announceInputFocus(window);
}

} // namespace

SheetActivation::SheetActivation(QWindow *sheet)
    : m_sheet(sheet)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &SheetActivation::focusMoved);
    connect(sheet, &QWindow::visibleChanged, this, &SheetActivation::visibilityChanged);
}

void SheetActivation::focusMoved(QWindow *focused)
{
    if (!blocks(focused))
        return;
    // Once the desktop has finished handing the focus over, or it would take it back.
    QMetaObject::invokeMethod(
        this,
        [this, blocked = QPointer(focused)] {
            if (blocked && QGuiApplication::focusWindow() == blocked && blocks(blocked))
                takeBack();
        },
        Qt::QueuedConnection);
}

void SheetActivation::visibilityChanged(bool visible)
{
    QWindow *blocked = m_sheet->transientParent();
    if (visible || !blocked || m_sheet->modality() == Qt::NonModal || !onX11())
        return;
    // Once Qt has let go of the closed sheet, which may be gone by then with its keeper.
    QMetaObject::invokeMethod(
        blocked, [blocked] { followX11Focus(blocked); }, Qt::QueuedConnection);
}

bool SheetActivation::blocks(QWindow *window) const
{
    // Two sheets each asking for the focus would toss it between them.
    return window && m_sheet && m_sheet->isVisible() && QGuiApplication::modalWindow() == m_sheet &&
           QGuiApplicationPrivate::instance()->isWindowBlocked(window);
}

void SheetActivation::takeBack()
{
    // A Wayland compositor hands the focus on with a token for the input the blocked window just
    // received, and stacks the window it activates itself. Qt asks for the blocked window, its
    // new focus window, once its own token arrives: the sheet's request must come after that.
    if (WaylandActivation *wayland = WaylandActivation::forApplication()) {
        wayland->flushAnsweredRequests();
        wayland->activate(m_sheet, wayland->tokenFor(QGuiApplication::focusWindow()));
        return;
    }
    if (onX11())
        m_sheet->raise();
    m_sheet->requestActivate();
}
