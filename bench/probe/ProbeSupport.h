#pragma once

// What the bench's child processes share: they report on standard output, one "name value" line
// each, measure their own memory and CPU time, and run their steps as coroutines inside the
// application's event loop, as the program runs.
#include <QCoreApplication>
#include <QCoroTask>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <chrono>
#include <functional>
#include <sys/resource.h>

namespace probe {

inline void report(const char *name, double value)
{
    QTextStream(stdout) << name << ' ' << value << Qt::endl;
}

inline double residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

// User and system time of every thread of the process.
inline double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

inline QCoro::Task<> pause(int milliseconds)
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(milliseconds));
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
