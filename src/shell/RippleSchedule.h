#pragma once

#include "FrameTicker.h"
#include "platform/Clock.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <algorithm>

// Where each ripple ring stands at a moment: a ring grows from its base size while it fades,
// and a new one starts every period / ringCount. The phase comes from the clock's date, not from
// when the rings came on screen, so they never jump on a redraw or when shown again, and two
// views move in step.
class RippleSchedule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int ringCount READ ringCount WRITE setRingCount NOTIFY ringsChanged)
    // Seconds one ring takes to grow to its end size.
    Q_PROPERTY(double period READ period WRITE setPeriod NOTIFY ringsChanged)
    // Seconds since 2001-01-01 00:00:00 UTC; every frame sets it to now while running.
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY ringsChanged)
    // Ticks with the frames only while true; each tick places the rings.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth CONSTANT)
    // The rings to make: none until the schedule first runs, so that ripples never shown cost
    // nothing, then ringCount.
    Q_PROPERTY(int madeRingCount READ madeRingCount NOTIFY madeRingCountChanged)

public:
    explicit RippleSchedule(QObject *parent = nullptr);

    // From 0 up to, not including, 1; 0 when there are no rings or no positive period.
    static double phase(int ring, int ringCount, double time, double period);
    static double opacity(double phase) { return (1.0 - phase) * 0.45; }
    static double scale(double phase) { return 1.0 + phase * 0.85; }
    // A date in seconds since 2001-01-01 00:00:00 UTC.
    static double referenceTime(std::chrono::system_clock::time_point date);

    int ringCount() const { return m_ringCount; }
    void setRingCount(int count);
    double period() const { return m_period; }
    void setPeriod(double seconds);
    double time() const { return m_time; }
    void setTime(double seconds);
    bool running() const { return m_running; }
    void setRunning(bool running);
    bool isTicking() const { return m_ticker.state() == QAbstractAnimation::Running; }
    int madeRingCount() const { return m_hasRun ? std::max(0, m_ringCount) : 0; }
    // Where the frames' dates come from; the system clock unless a test sets one.
    void setClock(Clock &clock);

    // The item that draws ring `index`: from now on its opacity and scale follow the schedule,
    // set directly on each frame rather than through bindings.
    Q_INVOKABLE void placeRing(int index, QQuickItem *ring);
    qreal lineWidth() const { return 2; }

signals:
    void ringsChanged();
    void runningChanged();
    void madeRingCountChanged();

private:
    double now() const { return referenceTime(m_clock->date()); }
    void placeRings();

    Clock *m_clock;
    int m_ringCount = 3;
    double m_period = 2.8;
    double m_time = 0;
    bool m_running = false;
    bool m_hasRun = false;
    FrameTicker m_ticker;
    QList<QPointer<QQuickItem>> m_rings;
};
