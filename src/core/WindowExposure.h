#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;
class QWindow;

// Whether a view's window can be seen: shown, not minimised, exposed by the windowing system and
// not reported fully covered by other windows. Views run their animations and timers only while
// it is, so nothing ticks or draws while the window cannot be seen (WindowExposure.exposed).
// Whether it is shown at all (WindowExposure.shown) turns true as Qt begins to show the window,
// before it draws a frame, where a Window's own `visible` tells QML only a moment later; it
// turns false as late as that `visible` does.
class WindowExposure : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to items and windows: WindowExposure.exposed")
    QML_ATTACHED(WindowExposure)
    Q_PROPERTY(bool exposed READ exposed NOTIFY exposedChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit WindowExposure(QObject *attachee);

    static WindowExposure *qmlAttachedProperties(QObject *object);

    bool exposed() const { return m_exposed; }
    bool shown() const { return m_shown; }

    // The rule, for one window.
    static bool isExposed(const QWindow *window);

signals:
    void exposedChanged();
    void shownChanged();

private:
    void setWindow(QWindow *window);
    void update();
    void setShown(bool shown);

    QPointer<QWindow> m_window;
    QMetaObject::Connection m_watching;
    QMetaObject::Connection m_showing;
    bool m_exposed = false;
    bool m_shown = false;
};
