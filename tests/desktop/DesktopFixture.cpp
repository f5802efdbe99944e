/*
 * Implements DesktopFixture's setup and its ways of finding the program's windows in sway. SetUp
 * skips when no desktop session is available, starts the application through ApplicationFixture,
 * then opens a SingleInstance at the runtime folder so that a second launch of the binary reaches
 * this process, and connects its reopened signal to openLaunch. nodeOf finds sway's node for a
 * window, swayShows polls until that node meets a condition, and rectOf reads its rectangle.
 * launchAgain runs the binary with the same runtime folder and returns its exit code.
 */
#include "DesktopFixture.h"

void DesktopFixture::SetUp()
{
    if (const std::optional<QString> reason = DesktopSession::current().unavailableReason())
        GTEST_SKIP() << reason->toStdString();
    NodixMacApp::describeApplication();
    ApplicationFixture::SetUp();
    // A fatal failure in the base setup leaves no app to connect to, so setup stops here.
    if (HasFatalFailure())
        return;
    // Where the program's binary looks for a running copy of this user's.
    instance = std::make_unique<SingleInstance>(runtime.filePath(QStringLiteral("halvex-vpn")));
    // Expects nothing to be listening yet, so that this process holds the socket and later
    // launches reach it.
    ASSERT_FALSE(instance->forwardToRunning({}));
    QObject::connect(instance.get(), &SingleInstance::reopened, app.get(),
                     &NodixMacApp::openLaunch);
}

void DesktopFixture::TearDown()
{
    // Mirrors SetUp's skip, since neither the instance nor the base fixture was set up then.
    if (DesktopSession::current().unavailableReason())
        return;
    // The instance goes first, so its connection to the app is removed before the base tears the
    // app down.
    instance.reset();
    ApplicationFixture::TearDown();
}

QJsonObject DesktopFixture::nodeOf(QWindow *window)
{
    if (!onWayland()) {
        // winId would create a native window if there were none; checking handle first gives 0
        // instead, and 0 matches no node.
        const WId id = window->handle() ? window->winId() : 0;
        return sway().window([&](const QJsonObject &node) {
            return id != 0 && WId(node.value(QStringLiteral("window")).toDouble()) == id;
        });
    }
    // On Wayland the panel and the main window share their title and application id: of the
    // program's windows with the title, the one nearest in size.
    const qint64 pid = QCoreApplication::applicationPid();
    QJsonObject nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    // The predicate always returns false, so the choice is made through nearest. For a 400×300
    // window, a 400×300 node scores 0 and a 360×640 node scores 40 + 340 = 380.
    sway().window([&](const QJsonObject &node) {
        if (node.value(QStringLiteral("pid")).toInteger() == pid &&
            node.value(QStringLiteral("name")).toString() == window->title()) {
            const QJsonObject geometry = node.value(QStringLiteral("geometry")).toObject();
            const int distance =
                std::abs(geometry.value(QStringLiteral("width")).toInt() - window->width()) +
                std::abs(geometry.value(QStringLiteral("height")).toInt() - window->height());
            if (distance < nearestDistance) {
                nearest = node;
                nearestDistance = distance;
            }
        }
        return false;
    });
    // Empty when no node of this process has the window's title.
    return nearest;
}

bool DesktopFixture::swayShows(QWindow *window,
                               const std::function<bool(const QJsonObject &)> &condition)
{
    return Wait::until([&] {
        const QJsonObject node = nodeOf(window);
        // An empty node means sway has no such window yet, so polling goes on.
        return !node.isEmpty() && condition(node);
    });
}

QRect DesktopFixture::rectOf(const QJsonObject &node)
{
    const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
    return {rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
            rect.value(QStringLiteral("width")).toInt(),
            rect.value(QStringLiteral("height")).toInt()};
}

QWindow *DesktopFixture::openSheet(const WindowSheet &sheet)
{
    const QString name = QString::fromLatin1(sheet.sheet);
    // Null when the button never shows or the sheet never opens.
    return clickWhenShown(QString::fromLatin1(sheet.button)) && opens(name) ? windowNamed(name)
                                                                            : nullptr;
}

int DesktopFixture::launchAgain(const QProcessEnvironment &environment)
{
    QProcess launch;
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    // The same runtime folder as the fixture's socket, so the binary finds this running instance.
    // The caller's entries are inserted after it and can override it.
    all.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    all.insert(environment);
    launch.setProcessEnvironment(all);
    endWithTestProgram(launch);
    launch.start(QStringLiteral(HALVEX_PROGRAM), {});
    // The running copy answers while this one waits, so the event loop goes on meanwhile.
    if (!Wait::until([&] { return launch.state() == QProcess::NotRunning; }, 30'000))
        return -1;
    // A crash counts as −1, as a timeout does.
    return launch.exitStatus() == QProcess::NormalExit ? launch.exitCode() : -1;
}
