/*
 * Supplies the process's WindowOcclusion: on X11 with a connection, a tracker that asks the server
 * for visibility notices on each followed window and reads them from the native event stream;
 * elsewhere one that reports nothing covered. system() builds the choice once on first use, and
 * setSystem can put another in front of it. The tracker keys a hash by window, asks again whenever
 * a window gets a new platform surface, and emits coveredChanged only when a window's covered
 * state flips.
 */
#include "WindowOcclusion.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Null means system() returns the one it built.
WindowOcclusion *systemOverride = nullptr;

// Where the windowing system says nothing about covered windows.
class NoWindowOcclusion final : public WindowOcclusion {
public:
    void follow(QWindow *) override {}
    bool isCovered(const QWindow *) const override { return false; }
};

// An X server reports each window that asks for it as unobscured, partly or fully obscured.
class X11WindowOcclusion final : public WindowOcclusion, public QAbstractNativeEventFilter {
public:
    // Lives as long as the application, which holds the filter.
    explicit X11WindowOcclusion(xcb_connection_t *connection)
        : m_connection(connection)
    {
        // Parented to the application, so it is deleted with it.
        setParent(qGuiApp);
        qGuiApp->installNativeEventFilter(this);
    }

    void follow(QWindow *window) override
    {
        if (m_covered.contains(window))
            return;
        // A followed window counts as uncovered until a notice says otherwise.
        m_covered.insert(window, false);
        // The entry goes when the window does, so the hash never holds a dead window.
        connect(window, &QObject::destroyed, this, [this, window] { m_covered.remove(window); });
        // A window made anew on the server has lost the request.
        window->installEventFilter(this);
        askForVisibility(window);
    }

    bool isCovered(const QWindow *window) const override
    {
        // The hash is keyed by non-const pointers; a window never followed reads as uncovered.
        return m_covered.value(const_cast<QWindow *>(window), false);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated)
            askForVisibility(static_cast<QWindow *>(watched));
        // Returning false lets every event through to the window.
        return false;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // Masking 0x7f drops the bit X sets on events sent by clients, so those notices match too.
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto *notice = reinterpret_cast<const xcb_visibility_notify_event_t *>(event);
        // Partly obscured counts as not covered; only a fully obscured window is covered.
        const bool covered = notice->state == XCB_VISIBILITY_FULLY_OBSCURED;
        for (auto entry = m_covered.begin(); entry != m_covered.end(); ++entry) {
            QWindow *window = entry.key();
            // A window without a platform window is skipped, since asking for its winId would
            // create one.
            if (!window->handle() || window->winId() != notice->window)
                continue;
            if (entry.value() != covered) {
                entry.value() = covered;
                emit coveredChanged(window);
            }
            // Window ids are unique, so the search stops at the first match.
            break;
        }
        return false;
    }

private:
    // Adds visibility notices to the events the window already receives.
    void askForVisibility(QWindow *window)
    {
        if (!window->handle())
            return;
        const auto id = static_cast<xcb_window_t>(window->winId());
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(m_connection,
                                            xcb_get_window_attributes(m_connection, id), nullptr),
            &free);
        // No reply, for example because the window is gone, leaves the mask unchanged.
        if (!attributes)
            return;
        // The current mask is read first and extended, because setting the event mask replaces it
        // and would drop the events Qt already selected.
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        xcb_change_window_attributes(m_connection, id, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    QHash<QWindow *, bool> m_covered;
};

WindowOcclusion *makeSystem()
{
    // The offscreen platform answers as X11 too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection())
        return new X11WindowOcclusion(x11->connection());
    // Lives for the whole program, like the X11 tracker parented to the application.
    static NoWindowOcclusion none;
    return &none;
}

} // namespace

WindowOcclusion &WindowOcclusion::system()
{
    if (systemOverride)
        return *systemOverride;
    // Built once; clearing the override with setSystem(nullptr) returns to this one.
    static WindowOcclusion *const occlusion = makeSystem();
    return *occlusion;
}

void WindowOcclusion::setSystem(WindowOcclusion *occlusion)
{
    systemOverride = occlusion;
}
