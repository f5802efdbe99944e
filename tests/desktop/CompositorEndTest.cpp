#include "support/DesktopSession.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace {

constexpr int desktopStartTimeoutMs = 60'000;

// The processes whose environment holds `entry`, of the programs named `programs` when given.
QList<pid_t> processesWith(const QByteArray &entry, const QList<QByteArray> &programs = {})
{
    QList<pid_t> found;
    const QStringList folders = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &folder : folders) {
        bool isProcess = false;
        const pid_t pid = folder.toInt(&isProcess);
        QFile environment(QStringLiteral("/proc/%1/environ").arg(folder));
        QFile program(QStringLiteral("/proc/%1/comm").arg(folder));
        if (isProcess && environment.open(QIODevice::ReadOnly) &&
            environment.readAll().split('\0').contains(entry) &&
            (programs.isEmpty() ||
             (program.open(QIODevice::ReadOnly) && programs.contains(program.readAll().trimmed()))))
            found.append(pid);
    }
    return found;
}

struct Ending {
    const char *name;
    // The signal that ends the test program, or 0 when it returns from main.
    int signal;
};

void PrintTo(const Ending &ending, std::ostream *out)
{
    *out << ending.name;
}

class CompositorEnd : public testing::TestWithParam<Ending> {};

// However a test program ends, its desktop ends with it, even a desktop that no longer ends when
// asked to.
TEST_P(CompositorEnd, leavesNoProcessOfItsDesktopBehind)
{
    if (const std::optional<QString> reason = DesktopSession::current().unavailableReason())
        GTEST_SKIP() << reason->toStdString();
    if (DesktopSession::current().platform() != QLatin1String("wayland"))
        GTEST_SKIP() << "the program under test plays no part";
    QProcess program;
    endWithTestProgram(program);
    program.start(QStringLiteral(HALVEX_DESKTOP_HOLDER), {});
    ASSERT_TRUE(Wait::until(
        [&] { return program.canReadLine() || program.state() == QProcess::NotRunning; },
        desktopStartTimeoutMs));
    const QByteArray runtime = "XDG_RUNTIME_DIR=" + program.readLine().trimmed();
    // A desktop too busy to end when asked: only a kill ends it.
    const QList<pid_t> desktop = processesWith(runtime, {"sway", "Xwayland"});
    ASSERT_GE(desktop.size(), 2) << "sway and its X server";
    for (const pid_t pid : desktop)
        ::kill(pid, SIGSTOP);

    if (GetParam().signal == 0)
        program.closeWriteChannel();
    else
        ::kill(pid_t(program.processId()), GetParam().signal);
    ASSERT_TRUE(Wait::until([&] { return program.state() == QProcess::NotRunning; }));

    const bool ended = Wait::until([&] { return processesWith(runtime).isEmpty(); });
    const QList<pid_t> left = processesWith(runtime);
    for (const pid_t pid : left)
        ::kill(pid, SIGKILL);
    EXPECT_TRUE(ended) << left.size() << " processes left";
}

INSTANTIATE_TEST_SUITE_P(Endings, CompositorEnd,
                         testing::Values(Ending{"returns", 0}, Ending{"isTerminated", SIGTERM},
                                         Ending{"isKilled", SIGKILL}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
