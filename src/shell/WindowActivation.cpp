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
        return;
    }
    window->raise();
    window->requestActivate();
}
