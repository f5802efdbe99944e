/*
 * Steps an index through a fixed list of translation keys on a coroutine timer and exposes the
 * translated text at that index. Any change to the interval, running, paused or the clock cancels
 * the current timer task and, while running, unpaused and with a positive interval, starts a new
 * one. That task sleeps one period on the clock and then calls advance. It holds only a weak
 * pointer to the stepper and a cancellation token, so destruction or a restart stops it before it
 * touches the object again.
 */
#include "ConnectingSteps.h"

#include "core/LocalizationManager.h"

#include <QPointer>
#include <algorithm>
#include <chrono>
#include <iterator>

namespace {

// Their order is the order of the steps.
const char *const stepKeys[] = {
    "Finding P2P network", "Scanning nodes",       "Selecting peer",       "Generating keys",
    "Signing session tx",  "Broadcasting tx",      "Waiting confirmation", "Verifying node",
    "Exchanging keys",     "Securing your tunnel",
};
constexpr int stepCount = static_cast<int>(std::size(stepKeys));

int wrapped(int index)
{
    // The double modulo maps negatives too: with ten steps, -1 gives ((-1 % 10) + 10) % 10 = 9,
    // and 23 gives 3.
    return ((index % stepCount) + stepCount) % stepCount;
}

} // namespace

ConnectingSteps::ConnectingSteps(QObject *parent)
    : QObject(parent)
    , m_clock(&Clock::system())
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &ConnectingSteps::textChanged);
}

ConnectingSteps::~ConnectingSteps()
{
    // Cancelling ends the pending sleep, so no further step runs.
    m_timer.cancel();
}

QStringList ConnectingSteps::steps()
{
    QStringList texts;
    for (const char *key : stepKeys)
        texts.append(LocalizationManager::shared().translate(QString::fromUtf8(key)));
    return texts;
}

void ConnectingSteps::setInterval(double seconds)
{
    if (seconds == m_interval)
        return;
    m_interval = seconds;
    emit intervalChanged();
    restartTimer();
}

void ConnectingSteps::setFirstIndex(int index)
{
    if (index == m_firstIndex)
        return;
    m_firstIndex = index;
    emit firstIndexChanged();
    // While running, a new first index only takes effect at the next start.
    if (!m_running)
        setIndex(index);
}

void ConnectingSteps::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    // The index is reset before runningChanged, so observers of running already see the first
    // step.
    if (running)
        setIndex(m_firstIndex);
    emit runningChanged();
    restartTimer();
}

void ConnectingSteps::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    emit pausedChanged();
    restartTimer();
}

QString ConnectingSteps::text() const
{
    // The index may hold a value outside 0 to 9, coming from firstIndex, so it is wrapped here: a
    // firstIndex of 12 shows the third text.
    return steps().at(wrapped(m_index));
}

void ConnectingSteps::advance()
{
    // Taken before the step, so stepped carries the text being replaced.
    const QString previous = text();
    setIndex(wrapped(m_index + 1));
    emit stepped(previous);
}

void ConnectingSteps::setClock(Clock &clock)
{
    m_clock = &clock;
    restartTimer();
}

void ConnectingSteps::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
    emit textChanged();
}

void ConnectingSteps::restartTimer()
{
    m_timer.cancel();
    m_timer = {};
    // A zero, negative or NaN interval fails the test, so no task starts and isTicking reads
    // false.
    if (!m_running || m_paused || !(m_interval > 0))
        return;
    // A timer needs at least a millisecond between firings.
    const auto period = std::max(
        Clock::Duration(1),
        std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(m_interval)));
    // The clock pointer is copied now, so a later setClock only reaches a new task, which setClock
    // starts itself.
    m_timer = TaskHandle::start(
        [self = QPointer(this), clock = m_clock, period](CancellationToken token) {
            return tick(self, *clock, period, std::move(token));
        });
}

QCoro::Task<void> ConnectingSteps::tick(QPointer<ConnectingSteps> self, Clock &clock,
                                        Clock::Duration period, CancellationToken token)
{
    // A stepper that is gone, or stopped before this task first ran, may have taken a test's
    // clock with it: look at neither again.
    while (self && !token.isCancelled()) {
        co_await clock.sleep(period, token);
        // Checked again after the sleep, because the stepper may have been destroyed or the timer
        // cancelled while it waited.
        if (self && !token.isCancelled())
            self->advance();
    }
}
