#include "ManualClock.h"

#include "platform/Async.h"

#include <QCoroSignal>

namespace {

class Sleeper : public QObject {
    Q_OBJECT
signals:
    void woken();
};

} // namespace

QCoro::Task<void> ManualClock::sleep(Duration duration, CancellationToken token)
{
    token.throwIfCancelled();
    Sleeper sleeper;
    const auto entry = m_sleepers.emplace(m_now + duration, &sleeper);
    auto wait = Async::SignalOrCancel(&sleeper, &Sleeper::woken, token);
    if (duration <= Duration::zero())
        QMetaObject::invokeMethod(&sleeper, &Sleeper::woken, Qt::QueuedConnection);
    emit sleepStarted();
    try {
        co_await wait;
    } catch (...) {
        m_sleepers.erase(entry);
        throw;
    }
    m_sleepers.erase(entry);
}

void ManualClock::advance(Duration duration)
{
    m_now += duration;
    for (const auto &[deadline, sleeper] : m_sleepers) {
        if (deadline > m_now)
            break;
        emit static_cast<Sleeper *>(sleeper)->woken();
    }
}

#include "ManualClock.moc"
