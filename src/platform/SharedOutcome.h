#pragma once

#include "Async.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

// The outcome of one piece of work that any number of coroutines wait for. Each waiter is
// resumed exactly once, on a later turn of the event loop, with the value or the error.
template<typename T> class SharedOutcome {
public:
    bool isSettled() const { return d->isSettled(); }

    // Only the first outcome counts.
    void resolve(T value)
    {
        if (isSettled())
            return;
        d->value = std::move(value);
        settle();
    }

    void reject(const std::exception_ptr &error)
    {
        if (isSettled())
            return;
        d->error = error;
        settle();
    }

    // co_await outcome.wait(): the value, or the error rethrown.
    auto wait() const { return Awaiter{d}; }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;

        bool isSettled() const { return value.has_value() || error; }
    };

    struct Awaiter {
        std::shared_ptr<State> state;

        bool await_ready() const { return state->isSettled(); }
        void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
        T await_resume() const
        {
            if (state->error)
                std::rethrow_exception(state->error);
            return *state->value;
        }
    };

    void settle()
    {
        const auto waiters = std::exchange(d->waiters, {});
        for (const auto handle : waiters)
            Async::resumeLater(handle);
    }

    std::shared_ptr<State> d = std::make_shared<State>();
};
