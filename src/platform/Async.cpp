/*
 * Waits on the task's finished signal, returning at once when already ended.
 */
#include "Async.h"

QCoro::Task<void> TaskHandle::waitFinished() const
{
    if (!d || d->isFinished)
        co_return;
    const auto state = d;
    co_await Async::SignalOrCancel(state.get(), &detail::TaskState::finished, CancellationToken());
}
