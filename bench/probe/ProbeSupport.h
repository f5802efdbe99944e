#pragma once

// The probe's steps run as coroutines inside the application's event loop, as the program runs,
// and wait on the program's own clock.
#include "Measure.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <chrono>
#include <functional>

namespace probe {

inline QCoro::Task<> pause(int milliseconds)
{
    co_await Clock::system().sleep(std::chrono::milliseconds(milliseconds));
}

// Completes once `condition` holds, looking every few milliseconds; false after `timeoutMs`.
inline QCoro::Task<bool> until(std::function<bool()> condition, int timeoutMs = 20'000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            co_return false;
        co_await pause(5);
    }
    co_return true;
}

// CPU milliseconds per second of wall time over `seconds`, and frames per second as counted
// by `frames` meanwhile; reported as `name` and `name`_frames.
inline QCoro::Task<> reportCpu(const char *name, int seconds, const int &frames)
{
    const double before = cpuMilliseconds();
    const int framesBefore = frames;
    co_await pause(seconds * 1000);
    report(name, (cpuMilliseconds() - before) / seconds);
    report((QByteArray(name) + "_frames").constData(), double(frames - framesBefore) / seconds);
}

// Runs `scenario` inside the event loop; its result is the process's exit code.
inline int exec(QCoro::Task<int> scenario)
{
    const auto finish = [](QCoro::Task<int> task) -> QCoro::Task<> {
        QCoreApplication::exit(co_await std::move(task));
    };
    const QCoro::Task<> running = finish(std::move(scenario));
    return QCoreApplication::exec();
}

} // namespace probe
