#pragma once

// What the bench's child processes share: they report on standard output, one "name value" line
// each, and measure their own memory and CPU time.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QTimer>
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

// Runs the event loop for `milliseconds`.
inline void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `condition` holds; false after `timeoutMs`. The condition is
// checked after each batch of events, so waiting costs no CPU of its own.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 20'000)
{
    bool timedOut = false;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [&timedOut] { timedOut = true; });
    timeout.start(timeoutMs);
    while (!condition()) {
        if (timedOut)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// CPU milliseconds per second of wall time over `seconds`, and frames per second as counted
// by `frames` meanwhile; reported as `name` and `name`_frames.
inline void reportCpu(const char *name, int seconds, int &frames)
{
    const double before = cpuMilliseconds();
    frames = 0;
    spin(seconds * 1000);
    report(name, (cpuMilliseconds() - before) / seconds);
    report((QByteArray(name) + "_frames").constData(), double(frames) / seconds);
}

} // namespace probe
