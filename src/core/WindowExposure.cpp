/*
 * ExposureWatch is one child object per window that merges expose events, visibility changes and
 * occlusion reports for that window into a single changed signal. WindowExposure, attached to an
 * item or window, follows the item's current window, listens to that window's watch and recomputes
 * `exposed` when the watch reports a change. It tracks `shown` separately from visibleChanged.
 */
#include "WindowExposure.h"

#include "ExposureWatch.h"
#include "platform/WindowOcclusion.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

ExposureWatch *ExposureWatch::of(QWindow *window)
{
    // The lookup is limited to direct children, so every WindowExposure on a window shares one
    // watch and one follow call. The watch is parented to the window and is destroyed with it.
    if (auto *watch = window->findChild<ExposureWatch *>(QString(), Qt::FindDirectChildrenOnly))
        return watch;
    return new ExposureWatch(window);
}

ExposureWatch::ExposureWatch(QWindow *window)
    : QObject(window)
{
    window->installEventFilter(this);
    connect(window, &QWindow::visibilityChanged, this, &ExposureWatch::changed);
    WindowOcclusion &occlusion = WindowOcclusion::system();
    occlusion.follow(window);
    // The occlusion object reports on every followed window; only this window's reports go on.
    connect(&occlusion, &WindowOcclusion::coveredChanged, this, [this, window](QWindow *which) {
        if (which == window)
            emit changed();
    });
}

bool ExposureWatch::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Expose)
        emit changed();
    // Returning false lets the expose event still reach the window.
    return false;
}

WindowExposure::WindowExposure(QObject *attachee)
    : QObject(attachee)
{
    if (auto *item = qobject_cast<QQuickItem *>(attachee)) {
        connect(item, &QQuickItem::windowChanged, this,
                [this](QQuickWindow *window) { setWindow(window); });
        setWindow(item->window());
    } else {
        setWindow(qobject_cast<QWindow *>(attachee));
    }
}

WindowExposure *WindowExposure::qmlAttachedProperties(QObject *object)
{
    return new WindowExposure(object);
}

bool WindowExposure::isExposed(const QWindow *window)
{
    return window && window->isVisible() && window->visibility() != QWindow::Minimized &&
           window->isExposed() && !WindowOcclusion::system().isCovered(window);
}

void WindowExposure::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    // The old window's connections are dropped before switching, so a previous window no longer
    // drives this object.
    disconnect(m_watching);
    disconnect(m_showing);
    m_window = window;
    if (window) {
        m_watching = connect(ExposureWatch::of(window), &ExposureWatch::changed, this,
                             &WindowExposure::update);
        // Qt says the window is visible before it makes and shows the platform's window; a
        // hiding reaches QML's own `visible` posted, and this as late.
        m_showing = connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (visible)
                setShown(true);
            else
                QMetaObject::invokeMethod(
                    this, [this] { setShown(m_window && m_window->isVisible()); },
                    Qt::QueuedConnection);
        });
    }
    // Both states are recomputed for the new window; a null window gives false for each.
    setShown(window && window->isVisible());
    update();
}

void WindowExposure::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void WindowExposure::update()
{
    const bool exposed = isExposed(m_window);
    if (exposed == m_exposed)
        return;
    m_exposed = exposed;
    emit exposedChanged();
}
