#include "RippleSchedule.h"

#include <QDateTime>
#include <cmath>

RippleSchedule::RippleSchedule(QObject *parent)
    : QObject(parent)
    , m_time(referenceTime())
    , m_ticker([this] { setTime(referenceTime()); })
{
}

double RippleSchedule::phase(int ring, int ringCount, double time, double period)
{
    if (ringCount <= 0 || !(period > 0))
        return 0;
    const double x = static_cast<double>(ring) / ringCount + time / period;
    const double p = x - std::floor(x);
    return std::isfinite(p) ? p : 0;
}

double RippleSchedule::referenceTime()
{
    // 2001-01-01 00:00:00 UTC in seconds since the Unix epoch.
    constexpr double referenceEpoch = 978307200.0;
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - referenceEpoch;
}

void RippleSchedule::setRingCount(int count)
{
    if (count == m_ringCount)
        return;
    m_ringCount = count;
    emit ringsChanged();
}

void RippleSchedule::setPeriod(double seconds)
{
    if (seconds == m_period)
        return;
    m_period = seconds;
    emit ringsChanged();
}

void RippleSchedule::setTime(double seconds)
{
    if (seconds == m_time)
        return;
    m_time = seconds;
    emit ringsChanged();
}

void RippleSchedule::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (running) {
        setTime(referenceTime());
        m_ticker.start();
    } else {
        m_ticker.stop();
    }
    emit runningChanged();
}

QList<qreal> RippleSchedule::opacities() const
{
    QList<qreal> values;
    for (double p : phases())
        values.append(opacity(p));
    return values;
}

QList<qreal> RippleSchedule::scales() const
{
    QList<qreal> values;
    for (double p : phases())
        values.append(scale(p));
    return values;
}

QList<double> RippleSchedule::phases() const
{
    QList<double> values;
    for (int ring = 0; ring < m_ringCount; ++ring)
        values.append(phase(ring, m_ringCount, m_time, m_period));
    return values;
}
