#include "TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int groupEndTimeoutMs = 5'000;

// Beside the program, a shell of the group waits for the end of the test program's pipe, which
// comes when the test program closes it or ends, and then kills the group, itself included. The
// program runs in the process the test program started.
// A command run in the background reads from /dev/null, so the shell keeps the pipe apart first.
const char *const groupKeeper = R"(exec 3<&0; (read -r _ <&3; kill -KILL 0) & exec "$0" "$@" 3<&-)";

} // namespace

void endWithTestProgram(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void startInGroupOfItsOwn(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setChildProcessModifier([] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    process.start(QStringLiteral("sh"),
                  QStringList{QStringLiteral("-c"), QString::fromLatin1(groupKeeper), program} +
                      arguments);
}

void endGroup(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.closeWriteChannel();
    if (!process.waitForFinished(groupEndTimeoutMs))
        process.kill();
    process.waitForFinished();
}

namespace Wait {

bool until(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Waits stand in for the event loop, which also deletes what was handed to deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void drain()
{
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace Wait
