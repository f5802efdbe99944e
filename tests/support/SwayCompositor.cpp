/*
 * Runs sway on its headless backend inside a temporary folder and talks to it over its IPC socket.
 * start() writes the config, builds a near-empty environment, hands the folders to nobody under
 * root, launches sway in a process group of its own, and waits for the Wayland socket and for
 * "Xserver is ready" in the log. It then reads the X display name from that same log, opens the X
 * server to root and plugs in a wtype keyboard, in that order. command(), tree() and window() all
 * go through ask(), which frames one request and reads until the whole reply has arrived. The
 * destructor kills the keyboard, then ends sway's group.
 */
#include "SwayCompositor.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>
#include <pwd.h>
#include <unistd.h>

namespace {

// Bound for connecting, for each pause in a reply and for xhost; any longer silence makes ask()
// give up.
constexpr int answerTimeoutMs = 5'000;
// Every frame starts with these 6 bytes, then two little-endian 32-bit numbers, payload length
// then message type; ask() reads the length at offset 6.
const QByteArray ipcMagic = QByteArrayLiteral("i3-ipc");
// Message types for the header's second number: command() sends the first, tree() the second,
// plugInAKeyboard() the third.
constexpr quint32 runCommand = 0;
constexpr quint32 getTree = 4;
constexpr quint32 getInputs = 100;

// One output large enough for the main window beside another, X11 programs served at once, and
// no bar: nothing but the test's windows.
const char *const configuration = R"(output HEADLESS-1 resolution 1600x1000 position 0 0
xwayland force
default_border normal
)";

// True only when the file opened and every UTF-8 byte of `text` was written.
bool write(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// The copy keeps pw_uid and pw_gid, the only fields read here; empty when the system has no such
// user.
std::optional<passwd> nobody()
{
    const passwd *entry = getpwnam("nobody");
    return entry ? std::optional<passwd>(*entry) : std::nullopt;
}

// Example: type 0 with payload "exit" gives "i3-ipc", 04 00 00 00, 00 00 00 00, then "exit": 18
// bytes, a 14-byte header and the payload.
QByteArray framed(quint32 type, const QByteArray &payload)
{
    QByteArray message = ipcMagic;
    QByteArray numbers(8, Qt::Uninitialized);
    qToLittleEndian(quint32(payload.size()), numbers.data());
    qToLittleEndian(type, numbers.data() + 4);
    return message + numbers + payload;
}

// Depth first, tiled children before floating ones, so window() picks the first match in that
// order; any node carrying a pid counts as a window, and a window's own children are walked too.
void collectWindows(const QJsonObject &node, QList<QJsonObject> &windows)
{
    if (node.contains(QStringLiteral("pid")))
        windows.append(node);
    for (const char *children : {"nodes", "floating_nodes"}) {
        const QJsonArray nodes = node.value(QLatin1String(children)).toArray();
        for (const auto &child : nodes)
            collectWindows(child.toObject(), windows);
    }
}

} // namespace

SwayCompositor::SwayCompositor()
{
    // Into a file, not a pipe: sway logs while it answers, and a full pipe would stall it.
    m_sway.setProcessChannelMode(QProcess::MergedChannels);
    // start() and log() both read this file, which is how readiness and the X display are learnt.
    m_sway.setStandardOutputFile(path(QStringLiteral("sway.log")));
}

SwayCompositor::~SwayCompositor()
{
    // The keyboard goes first and is waited for; endGroup() then returns at once if sway already
    // ended.
    m_keyboard.kill();
    m_keyboard.waitForFinished(answerTimeoutMs);
    endGroup(m_sway);
}

std::optional<QString> SwayCompositor::unavailableReason()
{
    // Reports the first missing program in this order, so a machine lacking several names one at a
    // time.
    for (const char *program : {"sway", "Xwayland", "xhost", "wtype"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(program));
    }
    // Under root, asOwner() needs both the user nobody and setpriv.
    if (geteuid() == 0 && (!nobody() || QStandardPaths::findExecutable("setpriv").isEmpty()))
        return QStringLiteral("sway refuses root, and there is no user nobody to run it as");
    return std::nullopt;
}

bool SwayCompositor::start()
{
    const QString runtime = path(QStringLiteral("runtime"));
    if (!QDir().mkpath(runtime) || !write(path(QStringLiteral("config")), configuration))
        return false;
    // Owner-only access on the runtime folder; under root the chown below makes that owner nobody.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Starts from an empty environment, not the system one, so only PATH and the run mark come
    // through from this process.
    QProcessEnvironment environment;
    // The test command finds what is left of its run by the mark it hands down.
    for (const char *inherited : {"PATH", "HALVEX_TEST_RUN"}) {
        if (qEnvironmentVariableIsSet(inherited))
            environment.insert(QLatin1String(inherited), qEnvironmentVariable(inherited));
    }
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    // sway creates its Wayland and IPC sockets here; waylandDisplay() and ask() look for them in
    // this folder.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    m_sway.setProcessEnvironment(environment);
    // sway runs as nobody, so nobody must own the home, runtime folder and config; one failed
    // chown fails start().
    if (geteuid() == 0) {
        // Safe to dereference only after unavailableReason() came back empty, which checks that
        // nobody exists.
        const passwd user = *nobody();
        for (const QString &owned : {m_folder.path(), runtime, path(QStringLiteral("config"))}) {
            if (chown(QFile::encodeName(owned).constData(), user.pw_uid, user.pw_gid) != 0)
                return false;
        }
    }
    // Its X server is no child of it, and ends only with the group.
    const QStringList sway = asOwner({QStringLiteral("sway"), QStringLiteral("--debug"),
                                      QStringLiteral("--config"), path(QStringLiteral("config"))});
    // m_sway runs the keeper shell, which execs sway, so its state follows sway itself.
    startInGroupOfItsOwn(m_sway, sway.first(), sway.mid(1));
    // Example: a log line "Starting Xwayland on :1" captures ":1".
    static const QRegularExpression xDisplay(QStringLiteral("Starting Xwayland on (:[0-9]+)"));
    const bool ready = Wait::until(
        [&] {
            // Stops waiting as soon as sway exits, so a crash at startup fails at once instead of
            // after 30 seconds.
            return m_sway.state() == QProcess::NotRunning ||
                   (QFile::exists(waylandDisplay()) && log().contains("Xserver is ready"));
        },
        30'000);
    // Tells a timeout or an early exit apart from readiness; both fail start().
    if (!ready || m_sway.state() == QProcess::NotRunning)
        return false;
    // An empty capture, when the line never appeared, fails start() below.
    m_x11Display = xDisplay.match(log()).captured(1);
    // The order matters: letThisUserIn() needs m_x11Display, and the keyboard comes last, once the
    // X server is open to this process.
    return !m_x11Display.isEmpty() && letThisUserIn() && plugInAKeyboard();
}

QStringList SwayCompositor::asOwner(const QStringList &command)
{
    // Not root: sway already runs as this user, so the command is left as it is.
    if (geteuid() != 0)
        return command;
    // A change of user clears the signal on death, so setpriv sets it again afterwards.
    const passwd user = *nobody();
    // Example: {"xhost", "+si:localuser:root"} becomes setpriv with nobody's uid and gid, then
    // "--", then xhost and its argument.
    return QStringList{QStringLiteral("setpriv"),
                       QStringLiteral("--reuid=%1").arg(user.pw_uid),
                       QStringLiteral("--regid=%1").arg(user.pw_gid),
                       QStringLiteral("--clear-groups"),
                       QStringLiteral("--pdeathsig=KILL"),
                       QStringLiteral("--")} +
           command;
}

// A desktop has a keyboard, and programs bind to it as they start: a virtual one that stays
// for the life of the desktop (it presses a key only when the test ends it, as it never does).
bool SwayCompositor::plugInAKeyboard()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The full system environment, plus the Wayland socket of this test's sway.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay());
    m_keyboard.setProcessEnvironment(environment);
    endWithTestProgram(m_keyboard);
    m_keyboard.start(QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("2000000000"),
                                               QStringLiteral("-k"), QStringLiteral("Shift_L")});
    // Ready once sway lists any input device; false if wtype ended, whether before or after the
    // device showed up.
    return Wait::until([&] {
               const std::optional<QByteArray> inputs = ask(getInputs, {});
               return m_keyboard.state() == QProcess::NotRunning ||
                      (inputs && !QJsonDocument::fromJson(*inputs).array().isEmpty());
           }) &&
           m_keyboard.state() != QProcess::NotRunning;
}

// The X server lets in only the user it runs as; this process may be another.
bool SwayCompositor::letThisUserIn()
{
    // Not root: this process and the X server run as one user, so nothing needs opening.
    if (geteuid() != 0)
        return true;
    QProcess xhost;
    // sway's own environment, so xhost sees the same PATH, HOME and runtime folder, plus the
    // display to change.
    QProcessEnvironment environment = m_sway.processEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_x11Display);
    xhost.setProcessEnvironment(environment);
    endWithTestProgram(xhost);
    // Run as nobody, the X server's own user, to admit root by its local user identity.
    const QStringList command =
        asOwner({QStringLiteral("xhost"), QStringLiteral("+si:localuser:root")});
    xhost.start(command.first(), command.mid(1));
    // Success needs a normal exit with code 0 within answerTimeoutMs.
    return xhost.waitForFinished(answerTimeoutMs) && xhost.exitStatus() == QProcess::NormalExit &&
           xhost.exitCode() == 0;
}

bool SwayCompositor::screenshot(const QString &path)
{
    QProcess grim;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay());
    grim.setProcessEnvironment(environment);
    endWithTestProgram(grim);
    grim.start(QStringLiteral("grim"), {path});
    // Waits the default Wait::until time; a timeout or a non-zero exit code both give false.
    return Wait::until([&] { return grim.state() == QProcess::NotRunning; }) &&
           grim.exitCode() == 0;
}

QString SwayCompositor::waylandDisplay() const
{
    // The socket name start() waits for before it counts sway as ready.
    return path(QStringLiteral("runtime/wayland-1"));
}

bool SwayCompositor::command(const QString &commands)
{
    // Sends all of `commands` as one request; sway answers with one result per command.
    const std::optional<QByteArray> answer = ask(runCommand, commands.toUtf8());
    if (!answer) {
        m_lastError = QStringLiteral("sway did not answer");
        return false;
    }
    // A reply that is not a JSON array gives an empty list here, so the call fails with an empty
    // lastError().
    const QJsonArray results = QJsonDocument::fromJson(*answer).array();
    // Reset on each call, so lastError() speaks only of the latest command. Example: two commands
    // where the second fails leave that one error plus a newline, and false.
    m_lastError.clear();
    for (const auto &result : results) {
        if (!result.toObject().value(QStringLiteral("success")).toBool())
            m_lastError += result.toObject().value(QStringLiteral("error")).toString() + u'\n';
    }
    return !results.isEmpty() && m_lastError.isEmpty();
}

QJsonObject SwayCompositor::tree()
{
    const std::optional<QByteArray> answer = ask(getTree, {});
    // An empty object when sway did not answer or its reply is not a JSON object.
    return answer ? QJsonDocument::fromJson(*answer).object() : QJsonObject();
}

QJsonObject SwayCompositor::window(const std::function<bool(const QJsonObject &)> &matches)
{
    QList<QJsonObject> windows;
    // Asks sway for a fresh tree on every call, so windows are never cached between calls.
    collectWindows(tree(), windows);
    const auto found = std::find_if(windows.cbegin(), windows.cend(), matches);
    return found == windows.cend() ? QJsonObject() : *found;
}

std::optional<QByteArray> SwayCompositor::ask(quint32 type, const QByteArray &payload)
{
    const QDir runtime(path(QStringLiteral("runtime")));
    // The socket's name varies, so it is found by pattern; QDir::System is what makes sockets
    // appear in the listing.
    const QStringList sockets =
        runtime.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
    if (sockets.isEmpty())
        return std::nullopt;
    QLocalSocket socket;
    socket.connectToServer(runtime.filePath(sockets.first()));
    if (!socket.waitForConnected(answerTimeoutMs))
        return std::nullopt;
    socket.write(framed(type, payload));
    // 6 bytes of magic plus the two 32-bit numbers: 14.
    const qsizetype headerSize = ipcMagic.size() + 8;
    QByteArray reply;
    // The first test keeps the length from being read before the header is in. Example: a header
    // announcing 300 bytes keeps reading until the reply holds 314.
    while (reply.size() < headerSize ||
           reply.size() < headerSize + qFromLittleEndian<quint32>(reply.constData() + 6)) {
        // Any pause longer than answerTimeoutMs abandons the reply.
        if (!socket.waitForReadyRead(answerTimeoutMs))
            return std::nullopt;
        reply += socket.readAll();
    }
    // The payload only; the reply's type field is not checked.
    return reply.mid(headerSize);
}

QString SwayCompositor::log() const
{
    QFile file(path(QStringLiteral("sway.log")));
    // Reads the whole file on every call; empty when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}
