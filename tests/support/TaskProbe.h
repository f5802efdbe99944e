#pragma once

#include <QCoroTask>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

// Watches a task left running, so a test can look at the world while the task waits and check
// how it ended: once, with a value or an error.
template<typename T = void> class TaskProbe {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    explicit TaskProbe(QCoro::Task<T> task)
        : d(std::make_shared<State>())
    {
        watch(std::move(task), d);
    }

    bool isDone() const { return d->endings > 0; }
    int endings() const { return d->endings; }
    const std::exception_ptr &error() const { return d->error; }
    const std::optional<Value> &value() const { return d->value; }

    // The error as E, or nullptr when the task did not fail with an E.
    template<typename E> const E *errorAs() const
    {
        if (!d->error)
            return nullptr;
        try {
            std::rethrow_exception(d->error);
        } catch (const E &error) {
            // The object lives on in the stored exception_ptr.
            return &error;
        } catch (...) {
        }
        return nullptr;
    }

private:
    struct State {
        int endings = 0;
        std::exception_ptr error;
        std::optional<Value> value;
    };

    static QCoro::Task<void> watch(QCoro::Task<T> task, std::shared_ptr<State> state)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                state->value.emplace();
            } else {
                state->value.emplace(co_await task);
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        ++state->endings;
    }

    std::shared_ptr<State> d;
};
