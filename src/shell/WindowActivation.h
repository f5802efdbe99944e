#pragma once

#include "platform/ActivationToken.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QWindow;

// Brings a window to the user, from whatever state it was left in.
class WindowActivation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Opens the window when it is closed, back where it was; otherwise takes it out of the
    // minimised state (back to maximised or full screen when it was) and raises it. It asks for
    // the focus with the launch's `token` when a launch brought it, else with the program's own
    // standing: a desktop that refuses the focus is asked for the user's attention instead.
    static void bringForward(QWindow *window, const ActivationToken &token);
    Q_INVOKABLE static void bringForward(QWindow *window) { bringForward(window, {}); }
};
