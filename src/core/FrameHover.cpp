#include "FrameHover.h"

#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

FrameHover::FrameHover(QObject *parent)
    : QObject(parent)
{
}

FrameHover::~FrameHover()
{
    setWindow(nullptr);
}

void FrameHover::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_frames);
        setSynthetic(true);
    }
    m_window = window;
    if (window) {
        window->installEventFilter(this);
        // A frame that no update request starts (an expose) keeps Qt's own rule.
        m_frames =
            connect(window, &QQuickWindow::afterAnimating, this, [this] { setSynthetic(true); });
    }
    emit windowChanged();
}

bool FrameHover::changesHover(QQuickWindow *window)
{
    for (QQuickItem *item = QQuickWindowPrivate::get(window)->dirtyItemList; item;
         item = QQuickItemPrivate::get(item)->nextDirtyItem) {
        const QQuickItemPrivate *changed = QQuickItemPrivate::get(item);
        if (changed->subtreeHoverEnabled || changed->subtreeCursorEnabled)
            return true;
    }
    return false;
}

bool FrameHover::eventFilter(QObject *watched, QEvent *event)
{
    // The frame starts with the hover, right after this event.
    if (watched == m_window && event->type() == QEvent::UpdateRequest)
        setSynthetic(changesHover(m_window));
    return false;
}

void FrameHover::setSynthetic(bool enabled)
{
    // A window being destroyed has already deleted its delivery agent.
    if (QQuickWindowPrivate::get(m_window)->inDestructor)
        return;
    if (QQuickDeliveryAgentPrivate *agent =
            QQuickWindowPrivate::get(m_window)->deliveryAgentPrivate())
        agent->frameSynchronousHoverEnabled = enabled;
}
