#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace detail {
class CancellationState : public QObject {
    Q_OBJECT
public:
    bool isCancelled = false;

signals:
    void cancelled();
};
} // namespace detail

// The read side of a cancellation: operations check it and stop early once it is cancelled.
// A default-made token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool isCancelled() const { return d && d->isCancelled; }
    // Throws CancellationError when cancelled.
    void throwIfCancelled() const;
    // Calls `handler` (on `context`'s thread) when the token is cancelled later on.
    QMetaObject::Connection onCancel(const QObject *context, std::function<void()> handler) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state);

    std::shared_ptr<detail::CancellationState> d;
};

// The owner side: a task handle holds one and cancels it.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken token() const { return CancellationToken(d); }
    void cancel() const;
    bool isCancelled() const { return d->isCancelled; }

private:
    std::shared_ptr<detail::CancellationState> d;
};
