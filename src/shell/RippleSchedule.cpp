/*
 * Places the ripple rings on each frame. phase() spreads ringCount rings evenly across one period
 * and moves them along with time, and placeRings writes the opacity and scale that phase gives
 * straight onto the registered ring items. Time is read from the clock as seconds since the 2001
 * reference date. The frame ticker, started and stopped by setRunning, sets time to now on every
 * frame. A change to ringCount, period or time places the rings again and emits ringsChanged.
 */
#include "RippleSchedule.h"

#include <cmath>

// m_clock is declared before m_time, so now() reads a clock that is already set here; swapping
// those members would break this.
RippleSchedule::RippleSchedule(QObject *parent)
    : QObject(parent)
    , m_clock(&Clock::system())
    , m_time(now())
    , m_ticker([this] { setTime(now()); })
{
}

double RippleSchedule::phase(int ring, int ringCount, double time, double period)
{
    // Written as !(period > 0) so that a NaN period also gives 0.
    if (ringCount <= 0 || !(period > 0))
        return 0;
    // Ring 1 of 3 at time 4.2 with period 2.8: x = 0.333 + 1.5 = 1.833, so p = 0.833, which gives
    // opacity 0.075 and scale 1.71.
    const double x = static_cast<double>(ring) / ringCount + time / period;
    const double p = x - std::floor(x);
    return std::isfinite(p) ? p : 0;
}

double RippleSchedule::referenceTime(std::chrono::system_clock::time_point date)
{
    // 2001-01-01 00:00:00 UTC since the Unix epoch.
    constexpr std::chrono::seconds referenceDate{978'307'200};
    // The subtraction is done in the clock's own ticks, and the difference is turned into double
    // seconds only afterwards.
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
    placeRings();
    emit ringsChanged();
    // madeRingCount follows ringCount only after the first run; before that it stays 0.
    if (m_hasRun)
        emit madeRingCountChanged();
}

void RippleSchedule::setPeriod(double seconds)
{
    if (seconds == m_period)
        return;
    m_period = seconds;
    placeRings();
    emit ringsChanged();
}

void RippleSchedule::setTime(double seconds)
{
    if (seconds == m_time)
        return;
    m_time = seconds;
    placeRings();
    emit ringsChanged();
}

void RippleSchedule::placeRing(int index, QQuickItem *ring)
{
    if (index < 0)
        return;
    // Registering out of order leaves null slots, which placeRings skips.
    if (index >= m_rings.size())
        m_rings.resize(index + 1);
    m_rings[index] = ring;
    placeRings();
}

void RippleSchedule::placeRings()
{
    for (qsizetype index = 0; index < m_rings.size(); ++index) {
        QQuickItem *ring = m_rings.at(index);
        if (!ring)
            continue;
        const double p = phase(int(index), m_ringCount, m_time, m_period);
        // Items with an index at or beyond ringCount are kept but hidden.
        ring->setOpacity(index < m_ringCount ? opacity(p) : 0);
        ring->setScale(scale(p));
    }
}

void RippleSchedule::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (running) {
        // Time is set before the ticker starts, so the first frame does not show a stale position.
        setTime(now());
        m_ticker.start();
    } else {
        m_ticker.stop();
    }
    emit runningChanged();
    if (running && !m_hasRun) {
        m_hasRun = true;
        emit madeRingCountChanged();
    }
}
