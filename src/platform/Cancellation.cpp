/*
 * Implements the shared cancellation flag: a source sets it and emits its signal, and every token
 * made from that source reads the same state or connects handlers to it.
 */
#include "Cancellation.h"

#include "Errors.h"

CancellationToken::CancellationToken(std::shared_ptr<detail::CancellationState> state)
    : d(std::move(state))
{
}

void CancellationToken::throwIfCancelled() const
{
    if (isCancelled())
        throw CancellationError();
}

QMetaObject::Connection CancellationToken::onCancel(const QObject *context,
                                                    std::function<void()> handler) const
{
    // A default token has no state, so the handler never runs.
    if (!d)
        return {};
    return QObject::connect(d.get(), &detail::CancellationState::cancelled, context,
                            std::move(handler));
}

CancellationSource::CancellationSource()
    : d(std::make_shared<detail::CancellationState>())
{
}

void CancellationSource::cancel() const
{
    // A second cancel stops here, so handlers run once.
    if (d->isCancelled)
        return;
    d->isCancelled = true;
    emit d->cancelled();
}
