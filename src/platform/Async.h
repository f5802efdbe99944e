#pragma once

#include "Cancellation.h"
#include "Errors.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <coroutine>
#include <memory>
#include <optional>

namespace Async {

// Resumes a coroutine on a later turn of the main event loop, never inside the current call.
inline void resumeLater(std::coroutine_handle<> handle)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}

// Held by an object that is not a QObject and whose operations go on over turns of the event
// loop. A frame takes a guard before it waits and checks it after, as QPointer lets a QObject's
// frame do: an operation resumed after its object is gone ends instead of reaching the object.
class Lifetime {
public:
    class Guard {
    public:
        // Throws CancellationError once the object is gone.
        void check() const
        {
            if (m_alive.expired())
                throw CancellationError();
        }

    private:
        friend class Lifetime;
        explicit Guard(std::weak_ptr<const bool> alive)
            : m_alive(std::move(alive))
        {
        }

        std::weak_ptr<const bool> m_alive;
    };

    Lifetime() = default;
    Lifetime(const Lifetime &) = delete;
    Lifetime &operator=(const Lifetime &) = delete;

    Guard guard() const { return Guard(m_alive); }

private:
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

// co_await Async::yield(): lets the current call return before the coroutine goes on.
// co_await Async::yield(lifetime): the same, then throws CancellationError when the object that
// holds `lifetime` is gone by the time the coroutine goes on.
struct yield {
    yield() = default;
    explicit yield(const Lifetime &lifetime)
        : guard(lifetime.guard())
    {
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const { resumeLater(handle); }
    void await_resume() const
    {
        if (guard)
            guard->check();
    }

    std::optional<Lifetime::Guard> guard;
};

// Waits for one emission of `signal` or for the token's cancellation, whichever comes first;
// throws CancellationError in the second case. The coroutine resumes on the event loop, once:
// a cancellation that follows the signal before the coroutine has run again changes nothing.
template<typename Sender, typename Signal> class SignalOrCancel {
public:
    SignalOrCancel(const Sender *sender, Signal signal, CancellationToken token)
        : m_sender(sender)
        , m_signal(signal)
        , m_token(std::move(token))
        , m_context(std::make_shared<QObject>())
    {
    }

    bool await_ready() const { return m_token.isCancelled(); }

    void await_suspend(std::coroutine_handle<> handle)
    {
        m_handle = handle;
        QObject::connect(m_sender, m_signal, m_context.get(), [this] { finish(false); });
        m_token.onCancel(m_context.get(), [this] { finish(true); });
    }

    void await_resume()
    {
        if (m_cancelled || (!m_handle && m_token.isCancelled()))
            throw CancellationError();
    }

private:
    void finish(bool cancelled)
    {
        if (m_isDone)
            return;
        m_isDone = true;
        m_cancelled = cancelled;
        QObject::disconnect(m_sender, nullptr, m_context.get(), nullptr);
        resumeLater(m_handle);
    }

    const Sender *m_sender;
    Signal m_signal;
    CancellationToken m_token;
    std::shared_ptr<QObject> m_context;
    std::coroutine_handle<> m_handle;
    bool m_cancelled = false;
    bool m_isDone = false;
};

// Deletes an object on the event loop: a reply may still be inside its own signals.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

// Waits until `reply` has finished; cancelling the token aborts a reply still running. The
// coroutine resumes exactly once, on a later turn of the event loop: never inside the reply's
// own signals, so a reply that reports finished twice (an abort after it finished) or a caller
// that ends the coroutine at once cannot reach a frame that is gone.
class ReplyFinished {
public:
    ReplyFinished(QNetworkReply *reply, CancellationToken token)
        : m_reply(reply)
        , m_token(std::move(token))
        , m_context(std::make_shared<QObject>())
    {
    }

    bool await_ready() const { return m_reply->isFinished(); }

    void await_suspend(std::coroutine_handle<> handle)
    {
        m_handle = handle;
        QObject::connect(m_reply, &QNetworkReply::finished, m_context.get(), [this] { finish(); });
        m_token.onCancel(m_context.get(), [this] { abort(); });
        if (m_token.isCancelled())
            abort();
    }

    void await_resume() const noexcept {}

private:
    void abort()
    {
        if (!m_reply->isFinished())
            m_reply->abort();
        finish();
    }

    void finish()
    {
        if (m_isDone)
            return;
        m_isDone = true;
        m_context->disconnect();
        QObject::disconnect(m_reply, nullptr, m_context.get(), nullptr);
        resumeLater(m_handle);
    }

    QNetworkReply *m_reply;
    CancellationToken m_token;
    std::shared_ptr<QObject> m_context;
    std::coroutine_handle<> m_handle;
    bool m_isDone = false;
};

} // namespace Async

namespace detail {
// Counts the frames of started tasks whose body has not ended: a task left waiting for good
// keeps its frame.
class LiveFrame {
public:
    LiveFrame() { ++count; }
    ~LiveFrame() { --count; }
    LiveFrame(const LiveFrame &) = delete;
    LiveFrame &operator=(const LiveFrame &) = delete;

    static inline std::atomic<int> count = 0;
};

class TaskState : public QObject {
    Q_OBJECT
public:
    CancellationSource source;
    bool isFinished = false;

signals:
    void finished();
};
} // namespace detail

// Handle of an asynchronous task on the main thread. The body of a started task runs after the
// starting call has returned, so the handle is always stored before the body looks at it.
// Cancelling wakes the task's waits and aborts its requests; the body decides where it stops.
class TaskHandle {
public:
    TaskHandle() = default;

    // `body` is called with the task's cancellation token and returns QCoro::Task<void>.
    // Errors escaping the body end the task; a task has no result.
    template<typename Body> static TaskHandle start(Body body)
    {
        TaskHandle handle;
        handle.d = std::make_shared<detail::TaskState>();
        run(std::move(body), handle.d);
        return handle;
    }

    explicit operator bool() const { return d != nullptr; }
    void cancel() const
    {
        if (d)
            d->source.cancel();
    }
    bool isCancelled() const { return d && d->source.isCancelled(); }
    bool isFinished() const { return d && d->isFinished; }
    CancellationToken token() const { return d ? d->source.token() : CancellationToken(); }

    // Completes when the task's body has ended.
    QCoro::Task<void> waitFinished() const;

    // Started tasks of the process that have not ended yet.
    static int liveFrames() { return detail::LiveFrame::count; }

private:
    template<typename Body>
    static QCoro::Task<void> run(Body body, std::shared_ptr<detail::TaskState> state)
    {
        const detail::LiveFrame frame;
        co_await Async::yield();
        try {
            co_await body(state->source.token());
        } catch (const std::exception &) {
            // A task that ends with an error simply ends: its owners read state, not results.
        }
        state->isFinished = true;
        emit state->finished();
    }

    std::shared_ptr<detail::TaskState> d;
};
