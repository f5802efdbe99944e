#include "Async.h"

#include <QCoroSignal>

QCoro::Task<void> TaskHandle::waitFinished() const
{
    if (!d || d->isFinished)
        co_return;
    const auto state = d;
    co_await qCoro(state.get(), &detail::TaskState::finished);
}
