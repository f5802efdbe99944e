#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

// One sheet's place among the sheets asked for over one window: they open one at a time, in the
// order they were asked for, as a window's sheets do on every desktop. A sheet asked for while
// another is open waits until that one closes.
class SheetTurn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool wanted READ wanted WRITE setWanted NOTIFY wantedChanged)
    // The sheet may be open now.
    Q_PROPERTY(bool granted READ granted NOTIFY grantedChanged)
public:
    using QObject::QObject;
    ~SheetTurn() override;

    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    bool wanted() const { return m_wanted; }
    void setWanted(bool wanted);
    bool granted() const { return m_granted; }

signals:
    void windowChanged();
    void wantedChanged();
    void grantedChanged();

private:
    friend class SheetQueue;

    void join();
    void leave();
    void setGranted(bool granted);

    QPointer<QWindow> m_window;
    bool m_wanted = false;
    bool m_granted = false;
};
