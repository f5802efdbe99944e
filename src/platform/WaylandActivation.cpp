/*
 * Binds the compositor's xdg-activation global once per application on a private event queue, then
 * uses it to make activation tokens and activate windows. forApplication binds lazily and caches
 * the result, a failed bind included, until the application's post routine deletes it. Tokens are
 * fetched synchronously: makeToken commits a request and round-trips the private queue, and the
 * token listener writes the answer into a local string. activate uses the caller's token or makes
 * a bare one, then flushes so the request leaves at once.
 */
#include "WaylandActivation.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace {

QPlatformNativeInterface *native()
{
    return QGuiApplication::platformNativeInterface();
}

wl_surface *surfaceOf(QWindow *window)
{
    // Without a platform window there is no surface to ask for, so null is returned.
    return window && window->handle() ? static_cast<wl_surface *>(native()->nativeResourceForWindow(
                                            QByteArrayLiteral("surface"), window))
                                      : nullptr;
}

void announced(void *data, wl_registry *registry, uint32_t name, const char *interface,
               uint32_t version)
{
    auto **activation = static_cast<xdg_activation_v1 **>(data);
    // Only the first matching global is bound, at version 1 at most, whatever version the
    // compositor offers.
    if (!*activation && std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        *activation = static_cast<xdg_activation_v1 *>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, std::min(version, 1u)));
    }
}

void withdrawn(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{announced, withdrawn};

// `data` is the QString in makeToken's frame, written only while that call's round trip
// dispatches.
void tokenDone(void *data, xdg_activation_token_v1 *, const char *token)
{
    *static_cast<QString *>(data) = QString::fromUtf8(token);
}

const xdg_activation_token_v1_listener tokenListener{tokenDone};

} // namespace

WaylandActivation *WaylandActivation::forApplication()
{
    static WaylandActivation *activation = nullptr;
    // Records that binding was tried, so a null result is cached and not retried on every call.
    static bool looked = false;
    if (looked)
        return activation;
    looked = true;
    activation = bind();
    // The connection goes with the application, and what was bound on it before.
    qAddPostRoutine([] {
        delete activation;
        activation = nullptr;
        // Cleared so that a later application in the same process binds again.
        looked = false;
    });
    return activation;
}

WaylandActivation *WaylandActivation::bind()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return nullptr;
    auto *display = static_cast<wl_display *>(
        native()->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    if (!display)
        return nullptr;
    // A queue of our own, so that nothing here is dispatched by Qt's event thread or waits on
    // Qt's events.
    wl_event_queue *queue = wl_display_create_queue(display);
    // The registry is made through a wrapper set to the private queue, so the registry and its
    // events belong to that queue; the wrapper is no longer needed once the registry exists.
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    wl_registry *registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    xdg_activation_v1 *bound = nullptr;
    wl_registry_add_listener(registry, &registryListener, &bound);
    // One round trip delivers every global announced so far, so `bound` is set by now if the
    // compositor has the protocol.
    wl_display_roundtrip_queue(display, queue);
    if (!bound) {
        wl_registry_destroy(registry);
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    return new WaylandActivation(display, queue, registry, bound);
}

WaylandActivation::WaylandActivation(wl_display *display, wl_event_queue *queue,
                                     wl_registry *registry, xdg_activation_v1 *activation)
    : m_display(display)
    , m_queue(queue)
    , m_registry(registry)
    , m_activation(activation)
{
}

// Protocol objects go before the queue they were made on.
WaylandActivation::~WaylandActivation()
{
    xdg_activation_v1_destroy(m_activation);
    wl_registry_destroy(m_registry);
    wl_event_queue_destroy(m_queue);
}

void WaylandActivation::activate(QWindow *window, const QString &token)
{
    wl_surface *surface = surfaceOf(window);
    if (!surface)
        return;
    // With no token given, a bare one without surface, seat or serial is made.
    const QString used = token.isEmpty() ? makeToken(nullptr, nullptr, 0) : token;
    // If the compositor gave no token, nothing is sent.
    if (used.isEmpty())
        return;
    xdg_activation_v1_activate(m_activation, used.toUtf8().constData(), surface);
    // Sends the request now rather than waiting for Qt's next flush.
    wl_display_flush(m_display);
}

void WaylandActivation::flushAnsweredRequests()
{
    // The compositor answers in order: once it answered this round trip, it has answered all that
    // was asked before, and the handlers of those answers have sent what they ask.
    wl_display_roundtrip(m_display);
}

QString WaylandActivation::tokenFor(QWindow *focused)
{
    auto *seat = static_cast<wl_seat *>(
        native()->nativeResourceForIntegration(QByteArrayLiteral("wl_seat")));
    // The serial arrives as a pointer-sized value and is narrowed to 32 bits.
    const auto serial =
        quint32(quintptr(native()->nativeResourceForIntegration(QByteArrayLiteral("serial"))));
    wl_surface *surface = surfaceOf(focused);
    // Serial 0 is no input at all: the compositor would refuse the token.
    return seat && surface && serial != 0 ? makeToken(surface, seat, serial) : QString();
}

QString WaylandActivation::makeToken(wl_surface *surface, wl_seat *seat, quint32 serial)
{
    xdg_activation_token_v1 *request = xdg_activation_v1_get_activation_token(m_activation);
    QString token;
    xdg_activation_token_v1_add_listener(request, &tokenListener, &token);
    const QByteArray appId = QGuiApplication::desktopFileName().toUtf8();
    // An empty desktop file name leaves the app id unset.
    if (!appId.isEmpty())
        xdg_activation_token_v1_set_app_id(request, appId.constData());
    if (seat)
        xdg_activation_token_v1_set_serial(request, serial, seat);
    if (surface)
        xdg_activation_token_v1_set_surface(request, surface);
    xdg_activation_token_v1_commit(request);
    // The compositor answers a commit at once, before the round trip's own answer.
    wl_display_roundtrip_queue(m_display, m_queue);
    // If no answer arrived, `token` is still empty and an empty string is returned.
    xdg_activation_token_v1_destroy(request);
    return token;
}
