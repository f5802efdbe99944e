#pragma once

#include <QString>

class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_seat;
struct wl_surface;
struct xdg_activation_v1;

// Asks a Wayland compositor to bring a window forward through xdg-activation. A token from a
// launcher, or one made with the serial of a focused window of ours, lets the compositor give
// the window the focus; a token made without either only lets it ask for the user's attention,
// which is what the compositor does with it. Without the protocol, nothing happens.
class WaylandActivation {
public:
    // The compositor's activation for the program's connection; null off Wayland, or where the
    // compositor does not offer it.
    static WaylandActivation *forApplication();

    ~WaylandActivation();
    WaylandActivation(const WaylandActivation &) = delete;
    WaylandActivation &operator=(const WaylandActivation &) = delete;

    // Activates `window`, which must be shown, with `token`; with no token, with one of its own.
    void activate(QWindow *window, const QString &token);
    // Sends what the program's own handlers of the compositor's answers still had to send: Qt
    // asks for its focus window to be activated each time the focus moves, once the compositor
    // has answered with a token, so a request made before that would be overridden.
    void flushAnsweredRequests();
    // A token for the last input event that `focused`, a window of ours with the keyboard focus,
    // received; empty when the program has had no input, or the compositor does not answer.
    QString tokenFor(QWindow *focused);

private:
    static WaylandActivation *bind();
    WaylandActivation(wl_display *display, wl_event_queue *queue, wl_registry *registry,
                      xdg_activation_v1 *activation);
    QString makeToken(wl_surface *surface, wl_seat *seat, quint32 serial);

    wl_display *m_display;
    wl_event_queue *m_queue;
    wl_registry *m_registry;
    xdg_activation_v1 *m_activation;
};
