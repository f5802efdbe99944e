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
class WindowExposure : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to items and windows: WindowExposure.exposed")
    QML_ATTACHED(WindowExposure)
    Q_PROPERTY(bool exposed READ exposed NOTIFY exposedChanged)

public:
    explicit WindowExposure(QObject *attachee);

    static WindowExposure *qmlAttachedProperties(QObject *object);

    bool exposed() const { return m_exposed; }

    // The rule, for one window.
    static bool isExposed(const QWindow *window);

signals:
    void exposedChanged();

private:
    void setWindow(QWindow *window);
    void update();

    QPointer<QWindow> m_window;
    QMetaObject::Connection m_watching;
    bool m_exposed = false;
};
