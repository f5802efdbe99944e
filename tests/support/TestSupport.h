#pragma once

#include <QCoroTask>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

class QProcess;

// A child started after this goes when the test program goes, however the program ends.
void endWithTestProgram(QProcess &process);

// Starts `program` in a process group of its own that ends as a whole, with whatever the program
// started meanwhile (a child it let go of too): when endGroup() is called, when `process` goes,
// or when the test program ends, however it ends.
void startInGroupOfItsOwn(QProcess &process, const QString &program, const QStringList &arguments);
// Ends the group of a program started by startInGroupOfItsOwn() and waits for the program.
void endGroup(QProcess &process);

namespace Wait {

// Runs the event loop until `condition` holds; false when it did not within `timeoutMs`.
// Waiting for I/O and queued work, never for a timed behaviour (that uses ManualClock).
bool until(const std::function<bool()> &condition, int timeoutMs = 10'000);

// Lets every queued call and ready coroutine run.
void drain();

// Runs a task to its end on a nested event loop and returns its result, or rethrows its error.
template<typename T> T result(QCoro::Task<T> &&task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        auto guarded = [](QCoro::Task<T> inner, std::exception_ptr &failure) -> QCoro::Task<void> {
            try {
                co_await inner;
            } catch (...) {
                failure = std::current_exception();
            }
        };
        QCoro::waitFor(guarded(std::move(task), error));
        if (error)
            std::rethrow_exception(error);
    } else {
        auto guarded = [](QCoro::Task<T> inner,
                          std::exception_ptr &failure) -> QCoro::Task<std::optional<T>> {
            try {
                co_return co_await inner;
            } catch (...) {
                failure = std::current_exception();
            }
            co_return std::nullopt;
        };
        std::optional<T> value = QCoro::waitFor(guarded(std::move(task), error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
}

// Ends as `task` ends, without its result: for tables of operations of different result types.
template<typename T> QCoro::Task<void> ignoringResult(QCoro::Task<T> task)
{
    co_await task;
}

} // namespace Wait
