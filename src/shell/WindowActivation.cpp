#include "WindowActivation.h"

#include <QWindow>

void WindowActivation::bringForward(QWindow *window)
{
    if (!window)
        return;
    // A minimised window is unmapped: raising it or asking for the focus does nothing until it
    // is restored, and a closed one would open minimised.
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    if (!window->isVisible()) {
        window->show();
        // A closed window is destroyed, and the window manager places one made anew wherever it
        // sees fit unless it asks for a place. The first place is the manager's; from then on the
        // window asks for the one it has, so it comes back where it was.
        window->setPosition(window->position());
        return;
    }
    window->raise();
    window->requestActivate();
}
