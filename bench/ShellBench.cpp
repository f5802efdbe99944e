// The application as a user's machine runs it, against an empty Qt Quick window made by a QML
// engine from the same Qt: start, CPU while shown, connected, covered, minimised and closed,
// memory over an hour of connections, and the installed binary. Each program runs in a process
// of its own (bench/probe, bench/stall, bench/empty), alternating, in each scene graph; every
// figure comes with its ratio against the empty window of the same run.
#include "NodeFixture.h"
#include "connection/NodeCatalogue.h"
#include "core/AppSettings.h"
#include "core/CatalogueRecords.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// How a child process draws: the scene graph forced, or left to the program.
struct SceneGraph {
    const char *variable;
    const char *value;
};
const SceneGraph software{"QT_QUICK_BACKEND", "software"};
// Qt Quick's default scene graph on OpenGL (Mesa's llvmpipe on a machine without a GPU).
const SceneGraph openGL{"QSG_RHI_BACKEND", "opengl"};
// What each program picks by itself: Qt's default for the empty window.
const SceneGraph chosen{nullptr, nullptr};

using Values = QHash<QString, double>;

// The node a returning guest's profile holds as chosen: the one the program chose from the
// stand-in's nodes on the first load of the list, in the default settings.
const QString &savedNode()
{
    static const QString address = [] {
        const QTemporaryDir folder;
        UserDefaults defaults(folder.filePath(QStringLiteral("defaults.ini")));
        const QList<Node> nodes = NodesResponse::fromJson(NodeFixture().listing()).nodes;
        const std::optional<Node> best = NodeCatalogue::bestNode(
            NodeCatalogue::filteredNodes(nodes, AppSettings(defaults).protocolFilter()));
        return best ? best->address : QString();
    }();
    return address;
}

// The environment of a probe: the bench's own with the saved node of a returning guest.
QProcessEnvironment probeEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HALVEX_BENCH_SAVED_NODE"), savedNode());
    return environment;
}

// Runs `program` with `arguments` in a probe's environment; its "name value" lines, and
// "<name>_ms" = milliseconds from the start of the process to each line. `sessionBus`, when
// given, is the session bus's address.
Values run(const QString &program, const QStringList &arguments, const SceneGraph &graph,
           const QString &sessionBus = {})
{
    QProcess process;
    QProcessEnvironment environment = probeEnvironment();
    if (!sessionBus.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus);
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.remove(QStringLiteral("QSG_RHI_BACKEND"));
    if (graph.variable)
        environment.insert(QString::fromLatin1(graph.variable), QString::fromLatin1(graph.value));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProgram(program);
    process.setArguments(arguments);
    Values values;
    QElapsedTimer clock;
    clock.start();
    process.start();
    while (process.state() != QProcess::NotRunning || process.canReadLine()) {
        if (!process.canReadLine() && !process.waitForReadyRead(7'200'000))
            break;
        while (process.canReadLine()) {
            const QList<QByteArray> line = process.readLine().trimmed().split(' ');
            if (line.size() != 2)
                continue;
            const QString name = QString::fromLatin1(line.first());
            values.insert(name, line.last().toDouble());
            values.insert(name + QStringLiteral("_ms"), double(clock.elapsed()));
        }
    }
    process.waitForFinished();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        values.insert(QStringLiteral("failed"), 1);
    return values;
}

// The stand-in backend in a process of its own, as scripts/run starts it, on a free port. Its
// request log goes nowhere, so it never waits for a reader.
class Backend {
public:
    Backend()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        m_process.setProgram(QStringLiteral(HALVEX_DEVBACKEND));
        m_process.setArguments({QStringLiteral("--port"), QString::number(port)});
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start();
        m_url = QStringLiteral("http://127.0.0.1:%1").arg(port);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10'000) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(100))
                return;
            QThread::msleep(10);
        }
    }
    ~Backend()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    Backend(const Backend &) = delete;
    Backend &operator=(const Backend &) = delete;

    const QString &url() const { return m_url; }

private:
    QProcess m_process;
    QString m_url;
};

Values runApp(const QStringList &arguments, const SceneGraph &graph, const QString &sessionBus = {})
{
    const Backend backend;
    QStringList all = arguments;
    all.insert(1, backend.url());
    return run(QStringLiteral(HALVEX_PROBE), all, graph, sessionBus);
}

Values runEmpty(const QStringList &arguments, const SceneGraph &graph,
                const QString &sessionBus = {})
{
    return run(QStringLiteral(HALVEX_EMPTY), arguments, graph, sessionBus);
}

// The desktop's settings portal as a session bus of the bench's own has it.
enum class Portal {
    // None: the bus answers at once that nobody serves the name.
    none,
    // Started by the bus on the first call, as where nothing started it at login: it claims its
    // name a while after it was asked (a third of a second, and Python's own start), then answers.
    slow,
    // Started the same way, but never answers Read.
    silent,
};

// The Secret Service as a session bus of the bench's own has it.
enum class Secrets {
    // None: the bus answers at once that nobody serves the name.
    none,
    // Started by the bus on the first call, but it never claims its name: the bus holds the call
    // until its start time-out, two seconds here (the usual one is 25).
    held,
};

// A session bus of its own, where the portal stands in as `portal` says (the tests' stand-in
// under python-dbusmock), and the Secret Service as `secrets` says. The bus ends with the
// object, and the portal with the bus.
class SessionBus {
public:
    explicit SessionBus(Portal portal, Secrets secrets = Secrets::none)
    {
        const QString services = m_folder.filePath(QStringLiteral("services"));
        QDir().mkpath(services);
        write(m_folder.filePath(QStringLiteral("session.conf")),
              QStringLiteral("<busconfig><include>%1</include><servicedir>%2</servicedir>"
                             "<limit name=\"service_start_timeout\">2000</limit>"
                             "</busconfig>\n")
                  .arg(QStringLiteral(HALVEX_SESSION_BUS_CONFIG), services));
        if (portal != Portal::none) {
            const QString starter = m_folder.filePath(QStringLiteral("portal"));
            write(starter,
                  QStringLiteral("#!/bin/sh\nsleep 0.33\nexec %1 -m dbusmock --template %2 "
                                 "-p '{\"color-scheme\": 1, \"hold-reads\": %3}'\n")
                      .arg(QStringLiteral(HALVEX_DBUSMOCK_PYTHON),
                           QStringLiteral(HALVEX_SETTINGS_PORTAL_TEMPLATE),
                           portal == Portal::silent ? QStringLiteral("true")
                                                    : QStringLiteral("false")));
            QFile::setPermissions(starter, QFile::ReadOwner | QFile::ExeOwner);
            write(services + QStringLiteral("/portal.service"),
                  QStringLiteral("[D-BUS Service]\nName=org.freedesktop.portal.Desktop\n"
                                 "Exec=%1\n")
                      .arg(starter));
        }
        if (secrets == Secrets::held)
            write(services + QStringLiteral("/secrets.service"),
                  QStringLiteral("[D-BUS Service]\nName=org.freedesktop.secrets\n"
                                 "Exec=/bin/sleep 3\n"));
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=") + m_folder.filePath(QStringLiteral("session.conf")),
             QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (m_daemon.waitForReadyRead(10'000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~SessionBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;

    const QString &address() const { return m_address; }

private:
    static void write(const QString &path, const QString &text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

double ratio(double value, double baseline)
{
    return baseline > 0 ? value / baseline : 0;
}

// Start to the first frame and to the first frame with the node list, against the empty
// window's first frame: seven runs of each, alternating, medians.
void StartUp(benchmark::State &state, SceneGraph graph)
{
    constexpr int runs = 7;
    QList<double> empty, frame, listed, emptyRss, appRss, items, hiddenItems;
    // Where the application's start goes: the end of each step, from the start of the process.
    static const char *const phases[] = {"phase_application", "phase_models", "phase_loaded"};
    QHash<QString, QList<double>> phaseEnds;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            const Values baseline = runEmpty({}, graph);
            const Values app = runApp({QStringLiteral("start")}, graph);
            if (baseline.contains(QStringLiteral("failed")) ||
                app.contains(QStringLiteral("failed"))) {
                state.SkipWithError("a probe failed");
                return;
            }
            empty.append(baseline.value(QStringLiteral("frame_ms")));
            frame.append(app.value(QStringLiteral("frame_ms")));
            listed.append(app.value(QStringLiteral("listed_ms")));
            emptyRss.append(baseline.value(QStringLiteral("rss_kib")));
            appRss.append(app.value(QStringLiteral("rss_kib")));
            items.append(app.value(QStringLiteral("items")));
            hiddenItems.append(app.value(QStringLiteral("hidden_items")));
            for (const char *phase : phases) {
                const QString name = QLatin1String(phase) + QStringLiteral("_ms");
                phaseEnds[name].append(app.value(name));
            }
        }
        state.SetIterationTime(median(frame) / 1e3);
    }
    const double emptyMs = median(empty);
    state.counters["empty_ms"] = emptyMs;
    state.counters["frame_ms"] = median(frame);
    state.counters["frame_x"] = ratio(median(frame), emptyMs);
    state.counters["listed_ms"] = median(listed);
    state.counters["listed_x"] = ratio(median(listed), emptyMs);
    state.counters["empty_rss_MiB"] = median(emptyRss) / 1024;
    state.counters["rss_MiB"] = median(appRss) / 1024;
    // What the first frame holds, and of it what it does not draw.
    state.counters["items"] = median(items);
    state.counters["hidden_items"] = median(hiddenItems);
    for (auto phase = phaseEnds.cbegin(); phase != phaseEnds.cend(); ++phase)
        state.counters[phase.key().toStdString()] = median(phase.value());
}
BENCHMARK_CAPTURE(StartUp, software, software)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(StartUp, opengl, openGL)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(StartUp, chosen, chosen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The first frame where the desktop's settings portal is slow to start or never answers,
// against the same start without a portal, in the appearance `appearance`: seven runs, each on a
// session bus of its own that the portal is not yet running on, alternating with the empty
// window on a bus of the same kind, medians, software scene graph.
void StartUpWithPortal(benchmark::State &state, Portal portal, const QString &appearance)
{
    constexpr int runs = 7;
    QList<double> empty, frame, listed;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            const SessionBus emptyBus(portal);
            const Values baseline = runEmpty({}, software, emptyBus.address());
            const SessionBus appBus(portal);
            const Values app =
                runApp({QStringLiteral("start"), appearance}, software, appBus.address());
            if (emptyBus.address().isEmpty() || appBus.address().isEmpty() ||
                baseline.contains(QStringLiteral("failed")) ||
                app.contains(QStringLiteral("failed"))) {
                state.SkipWithError("a bus or a probe failed");
                return;
            }
            empty.append(baseline.value(QStringLiteral("frame_ms")));
            frame.append(app.value(QStringLiteral("frame_ms")));
            listed.append(app.value(QStringLiteral("listed_ms")));
        }
        state.SetIterationTime(median(frame) / 1e3);
    }
    state.counters["empty_ms"] = median(empty);
    state.counters["frame_ms"] = median(frame);
    state.counters["frame_x"] = ratio(median(frame), median(empty));
    state.counters["listed_ms"] = median(listed);
}

const bool portalCasesRegistered = [] {
    const std::pair<Portal, const char *> portals[] = {{Portal::none, "no_portal"},
                                                       {Portal::slow, "slow_portal"},
                                                       {Portal::silent, "silent_portal"}};
    for (const auto &[portal, portalName] : portals) {
        for (const char *appearance : {"dark", "light", "system"}) {
            benchmark::RegisterBenchmark(
                (std::string("StartUpWithPortal/") + portalName + '/' + appearance).c_str(),
                [portal = portal, appearance](benchmark::State &state) {
                    StartUpWithPortal(state, portal, QString::fromLatin1(appearance));
                })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    return true;
}();

// A start with a saved session on the session's keyring, signed in on a backend of the run's
// own.
Values runSignedIn(const QString &appearance)
{
    const Backend backend;
    if (run(QStringLiteral(HALVEX_PROBE), {QStringLiteral("session"), backend.url()}, software)
            .contains(QStringLiteral("failed")))
        return {{QStringLiteral("failed"), 1}};
    return run(QStringLiteral(HALVEX_PROBE),
               {QStringLiteral("start"), backend.url(), appearance, QStringLiteral("signed-in")},
               software);
}

// The first frame of a signed-in start against a guest's start in the same run, both on the
// session's keyring, and the first frame with the user's name in the chip; then a start whose
// Secret Service holds its answer, on a session bus of its own. Seven runs each,
// alternating, medians, appearance dark, software scene graph.
void SignedInStartUp(benchmark::State &state)
{
    constexpr int runs = 7;
    QList<double> guest, signedIn, named, held;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            const Values asGuest =
                runApp({QStringLiteral("start"), QStringLiteral("dark")}, software);
            const Values asUser = runSignedIn(QStringLiteral("dark"));
            const SessionBus heldBus(Portal::none, Secrets::held);
            const Values heldKeyring = runApp({QStringLiteral("start"), QStringLiteral("dark")},
                                              software, heldBus.address());
            if (heldBus.address().isEmpty() || asGuest.contains(QStringLiteral("failed")) ||
                asUser.contains(QStringLiteral("failed")) ||
                heldKeyring.contains(QStringLiteral("failed"))) {
                state.SkipWithError("a bus or a probe failed");
                return;
            }
            guest.append(asGuest.value(QStringLiteral("frame_ms")));
            signedIn.append(asUser.value(QStringLiteral("frame_ms")));
            named.append(asUser.value(QStringLiteral("named_ms")));
            held.append(heldKeyring.value(QStringLiteral("frame_ms")));
        }
        state.SetIterationTime(median(signedIn) / 1e3);
    }
    state.counters["guest_frame_ms"] = median(guest);
    state.counters["frame_ms"] = median(signedIn);
    state.counters["named_ms"] = median(named);
    state.counters["over_guest_ms"] = median(signedIn) - median(guest);
    state.counters["held_keyring_frame_ms"] = median(held);
}
BENCHMARK(SignedInStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// CPU milliseconds per second of wall time, frames per second and CPU milliseconds per frame:
// shown and idle, connected and shown (over a minute, with the median render time of a frame),
// connected under another window, minimised and closed; the empty window's CPU while shown
// beside them.
void CpuCost(benchmark::State &state, SceneGraph graph)
{
    Values app, empty;
    for (auto _ : state) {
        empty = runEmpty({QStringLiteral("10")}, graph);
        app = runApp({QStringLiteral("cpu"), QStringLiteral("10"), QStringLiteral("60")}, graph);
    }
    if (app.contains(QStringLiteral("failed")) || empty.contains(QStringLiteral("failed"))) {
        state.SkipWithError("a probe failed");
        return;
    }
    state.counters["empty_idle"] = empty.value(QStringLiteral("cpu_ms_per_s_idle"));
    state.counters["connected_render_us"] =
        app.value(QStringLiteral("render_us_per_frame_connected"));
    for (const char *phase : {"idle", "connected", "covered", "minimised", "closed"}) {
        const QString name = QStringLiteral("cpu_ms_per_s_") + QLatin1String(phase);
        const double cpu = app.value(name);
        const double fps = app.value(name + QStringLiteral("_frames"));
        state.counters[phase] = cpu;
        state.counters[std::string(phase) + "_fps"] = fps;
        state.counters[std::string(phase) + "_ms_per_frame"] = fps > 0 ? cpu / fps : 0;
    }
}
BENCHMARK_CAPTURE(CpuCost, software, software)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(CpuCost, opengl, openGL)->Unit(benchmark::kSecond)->Iterations(1);

// A change of interface language rebuilds the main window with its 300 nodes: against the
// window's first build.
void LanguageRebuild(benchmark::State &state)
{
    Values values;
    for (auto _ : state)
        values = runApp({QStringLiteral("language")}, software);
    state.counters["first_build_ms"] = values.value(QStringLiteral("first_build_ms"));
    state.counters["language_rebuild_ms"] = values.value(QStringLiteral("language_rebuild_ms"));
}
BENCHMARK(LanguageRebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// The longest time the GUI thread does not get back to its event loop while 10,000 nodes load.
void LongestStallWhileTenThousandNodesLoad(benchmark::State &state)
{
    double longest = 0;
    double atStart = 0;
    for (auto _ : state) {
        const Values values =
            run(QStringLiteral(HALVEX_STALL), {QStringLiteral("10000")}, software);
        longest = std::max(longest, values.value(QStringLiteral("longest_stall_ms")));
        atStart = std::max(atStart, values.value(QStringLiteral("longest_stall_at_start_ms")));
    }
    state.counters["longest_stall_ms"] = longest;
    state.counters["longest_stall_at_start_ms"] = atStart;
}
BENCHMARK(LongestStallWhileTenThousandNodesLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// The installed program's size, once `cmake --install` has run.
void InstalledBinary(benchmark::State &state)
{
    const QFileInfo binary(QStringLiteral(HALVEX_INSTALLED));
    for (auto _ : state) {
        if (!binary.exists()) {
            state.SkipWithError("not installed: run cmake --install build/default");
            return;
        }
    }
    state.counters["MiB"] = double(binary.size()) / (1024 * 1024);
}
BENCHMARK(InstalledBinary)->Iterations(1);

// An hour (HALVEX_BENCH_CYCLE_MINUTES) of connect, switch and disconnect cycles with the
// window shown: resident memory after the first ten minutes and at the end, and the task
// frames and replies still alive at the end. Run alone: scripts/bench leaves it out unless
// asked for by name.
void ConnectCycles(benchmark::State &state)
{
    const int minutes = qEnvironmentVariableIntValue("HALVEX_BENCH_CYCLE_MINUTES") > 0
                            ? qEnvironmentVariableIntValue("HALVEX_BENCH_CYCLE_MINUTES")
                            : 60;
    Values atTen, last;
    for (auto _ : state) {
        const Backend backend;
        QProcess process;
        process.setProcessEnvironment(probeEnvironment());
        process.setProgram(QStringLiteral(HALVEX_PROBE));
        process.setArguments({QStringLiteral("cycles"), backend.url(), QString::number(minutes)});
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        Values current;
        QTextStream log(stderr);
        while (process.waitForReadyRead(600'000) || process.canReadLine()) {
            while (process.canReadLine()) {
                const QByteArray text = process.readLine().trimmed();
                const QList<QByteArray> line = text.split(' ');
                if (line.size() != 2)
                    continue;
                current.insert(QString::fromLatin1(line.first()), line.last().toDouble());
                if (line.first() == "live_replies") {
                    log << "minute " << current.value(QStringLiteral("minute")) << ": cycles "
                        << current.value(QStringLiteral("cycles")) << ", rss "
                        << current.value(QStringLiteral("rss_kib")) << " KiB, heap "
                        << current.value(QStringLiteral("heap_kib")) << " KiB, live tasks "
                        << current.value(QStringLiteral("live_tasks")) << ", live replies "
                        << current.value(QStringLiteral("live_replies")) << Qt::endl;
                    if (atTen.isEmpty() && current.value(QStringLiteral("minute")) >= 10)
                        atTen = current;
                    last = current;
                }
            }
        }
        process.waitForFinished();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError(current.contains(QStringLiteral("unsettled_cycle"))
                                    ? "a connect, switch or disconnect did not settle"
                                    : "the probe ended early");
            return;
        }
    }
    if (atTen.isEmpty())
        atTen = last;
    state.counters["minutes"] = last.value(QStringLiteral("minute"));
    state.counters["cycles"] = last.value(QStringLiteral("cycles"));
    state.counters["rss_MiB_at_10_min"] = atTen.value(QStringLiteral("rss_kib")) / 1024;
    state.counters["rss_MiB_at_end"] = last.value(QStringLiteral("rss_kib")) / 1024;
    state.counters["growth_MiB"] =
        (last.value(QStringLiteral("rss_kib")) - atTen.value(QStringLiteral("rss_kib"))) / 1024;
    state.counters["heap_MiB_at_10_min"] = atTen.value(QStringLiteral("heap_kib")) / 1024;
    state.counters["heap_MiB_at_end"] = last.value(QStringLiteral("heap_kib")) / 1024;
    state.counters["live_tasks"] = last.value(QStringLiteral("live_tasks"));
    state.counters["live_replies"] = last.value(QStringLiteral("live_replies"));
}
BENCHMARK(ConnectCycles)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
