/*
 * Checks where the single-instance socket is placed and which folders are refused for it. The
 * socket lives in $XDG_RUNTIME_DIR when that is set and non-empty, otherwise in a folder under
 * $TMPDIR named with the effective user id. The tests point both variables into a private
 * temporary folder. A folder open to group or others, a symbolic link, a non-folder or another
 * user's folder is refused with one warning and left unchanged; a socket left behind is taken
 * over; and a listener of another user receives no bytes. Two cases need root and are skipped
 * otherwise.
 */
#include "shell/SingleInstance.h"
#include "support/ScopedEnvironment.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString url = QStringLiteral("app.halvex:/oauth2redirect?code=secret");
constexpr uid_t nobody = 65534;

// Listens at a path as another user and prints how many bytes each connection brought. It binds
// as root, then runs as that user before it listens: the listener's user is what a peer sees.
constexpr char listenerOfAnotherUser[] = R"(
import ctypes, os, socket, sys
path, user = sys.argv[1], int(sys.argv[2])
listener = socket.socket(socket.AF_UNIX)
listener.bind(path)
os.chown(path, user, user)
os.setgroups([])
os.setgid(user)
os.setuid(user)
ctypes.CDLL(None).prctl(1, 9)  # the new user lost the death signal of the test program
listener.listen()
print('listening', flush=True)
while True:
    connection, _ = listener.accept()
    print('received', len(connection.makefile('rb').read()), flush=True)
)";

// lstat rather than stat, so a symbolic link is reported as itself instead of its target. The
// result is nullopt when the path cannot be read.
std::optional<struct stat> linkStatus(const QString &path)
{
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

void makeFolder(const QString &path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(mkdir(name.constData(), mode), 0);
    // chmod follows mkdir because mkdir's mode is masked by the umask; chmod sets the exact bits,
    // so 0755 stays 0755 even under umask 077.
    ASSERT_EQ(chmod(name.constData(), mode), 0);
}

// A socket nobody listens at any more, as a copy that crashed leaves it.
void leaveSocket(const QString &path)
{
    // Binding a Unix socket creates its file at the path, and closing it without unlinking leaves
    // that file behind with no one listening.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // sun_path must also hold the terminating zero that address{} already filled in, so the name
    // must be strictly shorter than the field.
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    close(socket);
}

QString ownFolderIn(const QString &temporary)
{
    // Builds the fallback folder's path under a given temporary folder, named by the effective
    // user id.
    return temporary + QStringLiteral("/halvex-vpn-runtime-%1").arg(geteuid());
}

std::string lines(const QStringList &texts)
{
    // Joining the lines into one string makes an unexpected extra warning show up in the
    // comparison.
    return texts.join(u'\n').toStdString();
}

bool waitForLine(QProcess &process)
{
    // Waiting also stops when the process has ended, so a listener that failed to start cannot
    // stall the test; the caller's next read then shows the failure.
    return Wait::until(
        [&] { return process.canReadLine() || process.state() == QProcess::NotRunning; });
}

} // namespace

// The tests keep their sockets and folders in a temporary folder of their own, and set
// $XDG_RUNTIME_DIR themselves.
class SingleInstanceSocket : public ::testing::Test {
protected:
    QString path(const QString &name) const { return scratch.filePath(name); }

    // A launch of this same user hands its URL to `running`.
    static void expectReachedBy(SingleInstance &running)
    {
        QSignalSpy reopened(&running, &SingleInstance::reopened);
        // Default construction resolves the socket by the same folder rules, so later reaches
        // running only when both resolve to one socket.
        SingleInstance later;
        EXPECT_TRUE(later.forwardToRunning({{url}}));
        ASSERT_TRUE(Wait::until([&] { return reopened.count() == 1; }));
        EXPECT_EQ(reopened.first().first().value<LaunchMessage::Request>().arguments,
                  QStringList{url});
    }

    // The program starts on its own, makes no socket where others can reach it and says why in
    // one line.
    static void expectRefused(const QString &folder, const QString &reason)
    {
        // The folder's status before the launch, so the checks below can show that the launch
        // changed neither its mode nor its owner.
        const std::optional<struct stat> before = linkStatus(folder);
        ASSERT_TRUE(before);
        MessageCollector messages;
        SingleInstance launch;
        EXPECT_FALSE(launch.forwardToRunning({{url}}));
        EXPECT_EQ(lines(messages.warnings()), "SingleInstance: not listening for later launches: " +
                                                  (folder + reason).toStdString());
        const std::optional<struct stat> after = linkStatus(folder);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->st_mode, before->st_mode);
        EXPECT_EQ(after->st_uid, before->st_uid);
        EXPECT_TRUE(QDir(folder).isEmpty()) << "a socket was made in the folder";
        const QFileInfo placed(folder);
        // Only the refused folder may sit in its parent. System and Hidden are listed too, so a
        // socket or dot-file made beside it would appear.
        EXPECT_EQ(lines(placed.dir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                               QDir::NoDotAndDotDot)),
                  placed.fileName().toStdString())
            << "a socket was made in the temporary folder";
    }

    // Declared before the environment guards, so its path exists when they read it; members are
    // destroyed in reverse order, so it outlives their restoring the variables.
    QTemporaryDir scratch;
    const ScopedEnvironment temporary{"TMPDIR", scratch.path().toUtf8()};
    // nullopt stands for an unset variable, so each test starts from the fallback folder unless it
    // names one.
    const ScopedEnvironment runtime{"XDG_RUNTIME_DIR", std::nullopt};
};

TEST_F(SingleInstanceSocket, LivesInAFolderOfThisUsersOwn)
{
    const QString runtimeFolder = path(QStringLiteral("run"));
    makeFolder(runtimeFolder, S_IRWXU);
    const struct {
        const char *name;
        std::optional<QByteArray> runtime;
        QString folder;
    } cases[] = {
        {"runtime folder", runtimeFolder.toUtf8(), runtimeFolder},
        {"no runtime folder", std::nullopt, ownFolderIn(scratch.path())},
        // The folder the case before made is used again.
        {"empty runtime folder", QByteArray(""), ownFolderIn(scratch.path())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", c.runtime);
        SingleInstance first;
        ASSERT_FALSE(first.forwardToRunning({}));

        const std::optional<struct stat> socket =
            linkStatus(c.folder + QStringLiteral("/halvex-vpn"));
        ASSERT_TRUE(socket);
        EXPECT_TRUE(S_ISSOCK(socket->st_mode));
        const std::optional<struct stat> folder = linkStatus(c.folder);
        ASSERT_TRUE(folder);
        EXPECT_TRUE(S_ISDIR(folder->st_mode));
        // ALLPERMS drops the file-type bits, so only the permission bits are compared, and they
        // must be exactly 0700.
        EXPECT_EQ(folder->st_mode & ALLPERMS, S_IRWXU);
        EXPECT_EQ(folder->st_uid, geteuid());
        expectReachedBy(first);
    }
}

TEST_F(SingleInstanceSocket, AFolderOthersCanReachOrRedirectIsNotUsed)
{
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    makeFolder(elsewhere, S_IRWXU);
    const struct {
        const char *name;
        // The folder named by $XDG_RUNTIME_DIR, else the one under the temporary folder.
        bool runtime;
        std::function<void(const QString &folder)> place;
        QString reason;
    } cases[] = {
        {"open to others", false, [](const QString &f) { makeFolder(f, 0755); },
         QStringLiteral(" is open to other users")},
        {"open to the group", false, [](const QString &f) { makeFolder(f, 0750); },
         QStringLiteral(" is open to other users")},
        {"symbolic link", false, [&](const QString &f) { ASSERT_TRUE(QFile::link(elsewhere, f)); },
         QStringLiteral(" is a symbolic link")},
        {"socket in its place", false, [](const QString &f) { leaveSocket(f); },
         QStringLiteral(" is not a folder")},
        {"runtime folder open to others", true, [](const QString &f) { makeFolder(f, 0711); },
         QStringLiteral(" is open to other users")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own temporary folder named after it, so no case reuses a folder
        // another case placed.
        const QString temporary = path(QString::fromLatin1(c.name));
        makeFolder(temporary, S_IRWXU);
        const QString folder =
            c.runtime ? temporary + QStringLiteral("/run") : ownFolderIn(temporary);
        const ScopedEnvironment temporaryFolder("TMPDIR", temporary.toUtf8());
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR",
                                        c.runtime ? std::optional(folder.toUtf8()) : std::nullopt);
        // place runs after both variables are set and before the launch, so the bad folder stands
        // exactly where SingleInstance will look.
        c.place(folder);
        expectRefused(folder, c.reason);
    }
}

TEST_F(SingleInstanceSocket, AFolderOfAnotherUserIsNotUsed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    const QString folder = ownFolderIn(scratch.path());
    makeFolder(folder, S_IRWXU);
    // Only the owner changes and the mode stays 0700, so the ownership check alone must refuse the
    // folder.
    ASSERT_EQ(chown(QFile::encodeName(folder).constData(), nobody, nobody), 0);
    expectRefused(folder, QStringLiteral(" belongs to another user"));
}

TEST_F(SingleInstanceSocket, ASocketLeftByACrashedCopyIsTakenOver)
{
    const QString folder = path(QStringLiteral("run"));
    makeFolder(folder, S_IRWXU);
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder.toUtf8());
    // The leftover socket file sits at the exact path the instance uses, and a bind there fails
    // while that file exists, so the instance must clear it before it can listen.
    leaveSocket(folder + QStringLiteral("/halvex-vpn"));

    SingleInstance first;
    ASSERT_FALSE(first.forwardToRunning({}));
    expectReachedBy(first);
}

TEST_F(SingleInstanceSocket, AListenerOfAnotherUserHearsNothingAndTheProgramStarts)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "making a listener of another user needs root";
    const QString folder = path(QStringLiteral("run"));
    makeFolder(folder, S_IRWXU);
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder.toUtf8());
    const QString socket = folder + QStringLiteral("/halvex-vpn");
    QProcess listener;
    endWithTestProgram(listener);
    // The script binds as root, hands the socket file to the other user and then switches to that
    // user, so a connecting client sees that user as the listener's owner.
    listener.start(QStringLiteral("python3"),
                   {QStringLiteral("-c"), QString::fromLatin1(listenerOfAnotherUser), socket,
                    QString::number(nobody)});
    ASSERT_TRUE(waitForLine(listener));
    // On any other first line, the script's error output is shown.
    ASSERT_EQ(listener.readLine().toStdString(), "listening\n")
        << listener.readAllStandardError().constData();

    MessageCollector messages;
    SingleInstance launch;
    EXPECT_FALSE(launch.forwardToRunning({{url}}));
    ASSERT_TRUE(waitForLine(listener)) << "the launch never asked who listens";
    // A count of 0 means the launch connected and closed without writing, so the URL never reached
    // the other user.
    EXPECT_EQ(listener.readLine().toStdString(), "received 0\n");
    EXPECT_EQ(lines(messages.warnings()),
              "SingleInstance: another user listens at " + socket.toStdString());
    // The refused launch still takes later launches of this same user.
    expectReachedBy(launch);
    // The script loops forever, so it is killed and reaped here.
    listener.kill();
    listener.waitForFinished();
}
