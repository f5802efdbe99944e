#include "RippleSchedule.h"

#include <cmath>

RippleSchedule::RippleSchedule(QObject *parent)
    : QObject(parent)
    , m_clock(&Clock::system())
    , m_time(now())
    , m_ticker([this] { setTime(now()); })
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

double RippleSchedule::referenceTime(std::chrono::system_clock::time_point date)
{
    // 2001-01-01 00:00:00 UTC since the Unix epoch.
    constexpr std::chrono::seconds referenceDate{978'307'200};
    return std::chrono::duration<double>(date.time_since_epoch() - referenceDate).count();
}

void RippleSchedule::setClock(Clock &clock)
{
    m_clock = &clock;
    setTime(now());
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
        setTime(now());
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
