#pragma once

#include <QObject>
#include <QPointer>

class QWindow;

// Keeps the keyboard on a sheet (a window-modal window): when a window it blocks becomes the
// focused window (a click on it, the window manager, Alt+Tab), the sheet comes to the front and
// asks for the focus back where the desktop allows it. Of sheets over one window, the newest
// asks, also for the older ones it blocks. It asks once each time that window gets the focus,
// so a desktop that refuses is not asked again and again.
class SheetActivation : public QObject {
    Q_OBJECT

public:
    explicit SheetActivation(QWindow *sheet);

private:
    void focusMoved(QWindow *focused);
    void visibilityChanged(bool visible);
    bool blocks(QWindow *window) const;
    void takeBack();

    QPointer<QWindow> m_sheet;
};
