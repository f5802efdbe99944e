#pragma once

#include <QObject>

class QWindow;

// Which windows the windowing system reports as fully covered by other windows. On X11 each
// followed window asks the server for visibility notices; a compositing desktop, and other
// windowing systems, report no window covered.
class WindowOcclusion : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Reports on `window` from now on; following a window twice follows it once.
    virtual void follow(QWindow *window) = 0;
    virtual bool isCovered(const QWindow *window) const = 0;

    // The desktop's, unless a test has put another in its place.
    static WindowOcclusion &system();
    static void setSystem(WindowOcclusion *occlusion);

signals:
    void coveredChanged(QWindow *window);
};
