#include "SheetActivation.h"

#include "platform/WaylandActivation.h"

#include <QGuiApplication>
#include <QWindow>

SheetActivation::SheetActivation(QWindow *sheet)
    : m_sheet(sheet)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &SheetActivation::focusMoved);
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

bool SheetActivation::blocks(const QWindow *window) const
{
    return window && m_sheet && m_sheet->isVisible() && m_sheet->modality() != Qt::NonModal &&
           m_sheet->transientParent() == window;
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
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_sheet->raise();
    m_sheet->requestActivate();
}
