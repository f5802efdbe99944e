#include "WindowActivation.h"

#include "platform/WaylandActivation.h"
#include "platform/X11Activation.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <functional>

namespace {

// Runs `action` once a window just shown is on the screen: a compositor activates only a mapped
// surface.
class WhenExposed : public QObject {
public:
    WhenExposed(QWindow *window, std::function<void()> action)
        : QObject(window)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            m_action();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// An open window is mapped, whether or not it is exposed (behind a tab, on another workspace).
void activateOnWayland(WaylandActivation &wayland, QWindow *window, const QString &token,
                       bool shownAnew)
{
    // Without a launch's token, one for the program's own window that has the focus (the tray's
    // panel, say) still lets the compositor hand the focus over.
    const QString used = token.isEmpty() && QGuiApplication::focusWindow()
                             ? wayland.tokenFor(QGuiApplication::focusWindow())
                             : token;
    const QPointer<QWindow> guarded(window);
    const auto activate = [&wayland, guarded, used] {
        if (guarded)
            wayland.activate(guarded, used);
    };
    if (shownAnew && !window->isExposed())
        new WhenExposed(window, activate);
    else
        activate();
}

// A window shown anew takes the focus as the window manager sees fit for a new window; one that
// is open asks for it.
void activateOnX11(QWindow *window, const QString &startupId, bool shownAnew)
{
    if (!shownAnew) {
        window->requestActivate();
        // A window manager that weighs the program's last input against the user's refuses the
        // focus to a program the user did not just act in; the window then asks for attention,
        // which the window manager drops once the window has the focus.
        if (startupId.isEmpty() && !QGuiApplication::focusWindow())
            window->alert(0);
    }
    X11Activation::complete(window, startupId);
}

} // namespace

void WindowActivation::bringForward(QWindow *window, const ActivationToken &token)
{
    if (!window)
        return;
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (onX11)
        X11Activation::prepare(window, token.startupId);
    // A minimised window is unmapped: raising it or asking for the focus does nothing until it
    // is restored, and a closed one would open minimised.
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    const bool shownAnew = !window->isVisible();
    if (shownAnew) {
        window->show();
        // A closed window is destroyed, and the window manager places one made anew wherever it
        // sees fit unless it asks for a place. The first place is the manager's; from then on the
        // window asks for the one it has, so it comes back where it was.
        window->setPosition(window->position());
    } else {
        window->raise();
    }
    if (WaylandActivation *wayland = WaylandActivation::forApplication())
        activateOnWayland(*wayland, window, token.xdgActivation, shownAnew);
    else if (onX11)
        activateOnX11(window, token.startupId, shownAnew);
    else if (!shownAnew)
        window->requestActivate();
}
