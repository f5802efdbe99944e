#pragma once

// What the bench's child processes report and how they measure themselves: one "name value"
// line each on standard output, their resident memory, their heap and their CPU time.
#include <QByteArray>
#include <QFile>
#include <QTextStream>
#include <malloc.h>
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

// Bytes the program holds allocated on the heap, in KiB: unlike the resident size, it does not
// count pages the allocator keeps for later.
inline double heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024;
}

// User and system time of every thread of the process.
inline double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

} // namespace probe
