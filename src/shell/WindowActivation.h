#pragma once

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

    // Opens the window when it is closed; otherwise takes it out of the minimised state (back to
    // maximised or full screen when it was), raises it and gives it the focus.
    Q_INVOKABLE static void bringForward(QWindow *window);
};
