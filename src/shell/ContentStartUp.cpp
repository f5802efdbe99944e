/*
 * Runs the model's start-up as a cancellable coroutine task. Bootstrap starts on a task of its own
 * while the primer check is awaited. The routine then waits for bootstrap before it announces its
 * end. A new start cancels the previous run.
 */
#include "ContentStartUp.h"

ContentStartUp::~ContentStartUp()
{
    m_task.cancel();
}

void ContentStartUp::start(AppModel *model)
{
    m_task.cancel();
    const QPointer<AppModel> target(model);
    const QPointer<ContentStartUp> self(this);
    m_task = TaskHandle::start(
        [target, self](CancellationToken token) { return run(target, self, std::move(token)); });
    emit isRunningChanged();
}

QCoro::Task<void> ContentStartUp::run(QPointer<AppModel> model, QPointer<ContentStartUp> self,
                                      CancellationToken token)
{
    if (!model)
        co_return;
    // The routine runs beside the primer check: the primer may appear before the list loads.
    const TaskHandle bootstrap = TaskHandle::start([model](CancellationToken) -> QCoro::Task<void> {
        if (model)
            co_await model->bootstrap();
    });
    if (model && !token.isCancelled())
        co_await model->maybeShowVPNPrime();
    if (!token.isCancelled())
        co_await bootstrap.waitFinished();
    // Lets the view read isRunning again; this is skipped when the object is gone.
    if (self)
        emit self->isRunningChanged();
}
