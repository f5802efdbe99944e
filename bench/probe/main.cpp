// A process the shell benchmarks start and watch: the whole application, started as the
// program's entry starts it, against a backend the bench names. It reports on standard output
// what it measured, one "name value" line each.
//
//   halvex_bench_probe start URL              first frame ("frame"), node list drawn ("listed")
//   halvex_bench_probe cpu URL S C            CPU per second shown and idle, connected (over C
//                                             seconds), covered, minimised and closed (over S)
//   halvex_bench_probe language URL           the window's first build and a language rebuild
//   halvex_bench_probe stall N                the longest event-loop stall while N nodes load
//   halvex_bench_probe cycles URL M           M minutes of connect, switch and disconnect
#include "ProbeSupport.h"
#include "accounts/IdentityServiceClient.h"
#include "connection/SystemExtensionManager.h"
#include "core/APIClient.h"
#include "core/LocalizationManager.h"
#include "platform/Async.h"
#include "platform/BundleInfo.h"
#include "platform/FileVPNPreferences.h"
#include "platform/UserDefaults.h"
#include "shell/NodixMacApp.h"
#include "shell/SceneGraphChoice.h"
#include "shell/ShellModules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <optional>

using probe::report;

namespace {

// An item of the visual tree by its object name.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// A catalogue of `count` online nodes in 120 countries.
QByteArray nodeList(int count)
{
    QJsonArray nodes;
    for (int i = 0; i < count; ++i) {
        const int country = i % 120;
        const QString code = QString(QChar(u'A' + country / 26)) + QChar(u'A' + country % 26);
        nodes.append(
            QJsonObject{{"address", QStringLiteral("node-%1").arg(i)},
                        {"remoteAddr", QStringLiteral("https://203.0.113.%1:8585").arg(i % 250)},
                        {"protocol", "wireguard"},
                        {"online", true},
                        {"country", QStringLiteral("Country %1").arg(country)},
                        {"countryCode", code},
                        {"city", QStringLiteral("City %1").arg(i)},
                        {"peers", i % 17}});
    }
    return QJsonDocument(QJsonObject{{"count", count}, {"nodes", nodes}})
        .toJson(QJsonDocument::Compact);
}

// The preferences of a guest who has used the program before: language chosen, primer offered,
// entered without an account. Written as a plain file, as the program finds it at start.
QString returningGuest(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("defaults.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("[General]\nhasEnteredApp=true\nvpnPrimeShown=true\ndidChooseLanguage=true\n"
                   "appLanguage=en\nappAccountToken=6f1c1c52-8f0e-4a57-9a3e-0b1de0c0ffee\n");
    }
    return path;
}

// The application entered as a returning guest on a fresh profile against `backendUrl`, built
// in the order the program's entry builds it.
struct Application {
    Application(const QUrl &backendUrl, SceneGraphChoice &sceneGraph)
        : bundle(QJsonObject{{"NodixServerURL", backendUrl.toString()}})
    {
        UserDefaults::setStandard(&defaults);
        BundleInfo::setMain(&bundle);
        registerFonts();
        IdentityServiceClient::configureFromResources();
        app.emplace(NodixMacApp::Services{std::make_unique<FileVPNPreferences>(
                                              prompt, folder.filePath(QStringLiteral("vpn.json"))),
                                          prompt, extensions, &sceneGraph});
        // The stand-in asks before its first save: the user allows it.
        QObject::connect(&prompt, &InteractivePermissionPrompt::isAskingChanged, &prompt, [this] {
            if (prompt.isAsking())
                prompt.answer(true);
        });
    }

    QQuickWindow *window()
    {
        return app->engine()
            .rootObjects()
            .constFirst()
            ->property("mainWindow")
            .value<QQuickWindow *>();
    }

    AppModel &model() { return app->model(); }
    bool isListed() { return !model().nodeGroups().isEmpty(); }

    QTemporaryDir folder;
    UserDefaults defaults{returningGuest(folder)};
    BundleInfo bundle;
    InteractivePermissionPrompt prompt;
    LocalSystemExtensionActivator activator;
    SystemExtensionManager extensions{activator, [] { return true; }};
    std::optional<NodixMacApp> app;
};

QCoro::Task<bool> settled(AppModel &model, VPNManager::Status status)
{
    return probe::until([&model, status] {
        return model.displayStatus() == status && !model.isInitiating() && !model.isSwitching() &&
               !model.isTransitioning();
    });
}

// Counts the window's frames while it lives.
class FrameCounter {
public:
    explicit FrameCounter(QQuickWindow *window)
        : m_connection(
              QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { ++m_frames; }))
    {
    }
    ~FrameCounter() { QObject::disconnect(m_connection); }
    FrameCounter(const FrameCounter &) = delete;
    FrameCounter &operator=(const FrameCounter &) = delete;

    const int &frames() const { return m_frames; }

private:
    int m_frames = 0;
    QMetaObject::Connection m_connection;
};

// "frame" at the window's first frame and "listed" at the first frame that shows the node list.
QCoro::Task<int> startUp(Application &application)
{
    QQuickWindow *window = application.window();
    bool framed = false;
    bool listed = false;
    const QMetaObject::Connection watching =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (!framed) {
                framed = true;
                report("frame", 0);
                report("software_scene_graph", window->rendererInterface()->graphicsApi() ==
                                                   QSGRendererInterface::Software);
            }
            if (!listed && application.isListed()) {
                listed = true;
                report("listed", 0);
                report("rss_kib", probe::residentKiB());
            }
        });
    const bool done = co_await probe::until([&listed] { return listed; });
    QObject::disconnect(watching);
    co_return done ? 0 : 1;
}

// A window of the size of the screen over every other one.
std::unique_ptr<QWidget> coverScreen(QScreen *screen)
{
    auto cover = std::make_unique<QWidget>();
    cover->setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                          Qt::WindowStaysOnTopHint);
    cover->setGeometry(screen->geometry());
    cover->setAutoFillBackground(true);
    cover->show();
    return cover;
}

// CPU per second of wall time and frames per second: shown and idle, connected and shown,
// connected under another window, minimised, closed.
QCoro::Task<int> cpuCost(Application &application, int seconds, int connectedSeconds)
{
    QQuickWindow *window = application.window();
    const FrameCounter counter(window);
    const int &frames = counter.frames();
    if (!co_await probe::until([&] { return frames > 0 && application.isListed(); }))
        co_return 1;
    co_await probe::pause(1000);
    co_await probe::reportCpu("cpu_ms_per_s_idle", seconds, frames);

    AppModel &model = application.model();
    model.toggleConnection();
    if (!co_await settled(model, VPNManager::Status::connected))
        co_return 1;
    co_await probe::pause(1000);
    co_await probe::reportCpu("cpu_ms_per_s_connected", connectedSeconds, frames);

    std::unique_ptr<QWidget> cover = coverScreen(window->screen());
    co_await probe::pause(1000);
    co_await probe::reportCpu("cpu_ms_per_s_covered", seconds, frames);
    cover.reset();
    co_await probe::pause(1000);

    window->showMinimized();
    co_await probe::pause(1000);
    co_await probe::reportCpu("cpu_ms_per_s_minimised", seconds, frames);
    window->showNormal();
    co_await probe::pause(1000);

    window->close();
    co_await probe::pause(1000);
    co_await probe::reportCpu("cpu_ms_per_s_closed", seconds, frames);
    co_return 0;
}

// The window's first build with the nodes listed, then a change of language until the rebuilt
// window shows them again: both in milliseconds, the first from the start of the process.
QCoro::Task<int> languageRebuild(Application &application, QElapsedTimer clock)
{
    QQuickWindow *window = application.window();
    qint64 shownAt = -1;
    const QMetaObject::Connection watching =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (shownAt < 0 && application.isListed() &&
                findItem(window->contentItem(), QStringLiteral("listCard")))
                shownAt = clock.elapsed();
        });
    if (!co_await probe::until([&] { return shownAt >= 0; }))
        co_return 1;
    report("first_build_ms", double(shownAt));
    co_await probe::pause(500);
    const QPointer<QQuickItem> before =
        findItem(window->contentItem(), QStringLiteral("mainContentView"));
    shownAt = -1;
    clock.restart();
    LocalizationManager::shared().setLanguage(AppLanguage::de);
    const bool rebuilt = co_await probe::until([&] { return shownAt >= 0 && before.isNull(); });
    QObject::disconnect(watching);
    if (!rebuilt)
        co_return 1;
    report("language_rebuild_ms", double(shownAt));
    co_return 0;
}

// A backend that serves a catalogue of `count` nodes and a wallet.
class CatalogueServer {
public:
    explicit CatalogueServer(int count)
        : m_body(nodeList(count))
    {
        m_server.route(QStringLiteral("/api/nodes"), [this] {
            return QHttpServerResponse(QByteArrayLiteral("application/json"), m_body);
        });
        m_server.route(QStringLiteral("/api/wallet"), [] {
            return QHttpServerResponse(QJsonObject{{"address", "halvex1bench"}});
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }

private:
    QByteArray m_body;
    QHttpServer m_server;
    quint16 m_port = 0;
};

// The longest gap between two turns of the GUI thread's event loop while the catalogue loads
// and the first frame showing it is drawn, at start and on a forced reload.
QCoro::Task<int> loadStall(Application &application)
{
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &ticker,
                     [&] { longest = std::max(longest, sinceTick.restart()); });
    sinceTick.start();
    ticker.start();
    QQuickWindow *window = application.window();
    bool shown = false;
    const QMetaObject::Connection watching =
        QObject::connect(window, &QQuickWindow::frameSwapped, window,
                         [&] { shown = shown || application.isListed(); });
    AppModel &model = application.model();
    // At start the load overlaps the window's first build; a forced reload of the shown list
    // is the load alone.
    co_await probe::until([&] { return model.isLoadingNodes() || shown; });
    longest = 0;
    sinceTick.restart();
    if (!co_await probe::until([&] { return shown; }))
        co_return 1;
    QObject::disconnect(watching);
    report("longest_stall_at_start_ms", double(longest));
    co_await probe::pause(500);
    longest = 0;
    sinceTick.restart();
    co_await model.loadNodes(true);
    co_await probe::pause(100);
    report("longest_stall_ms", double(longest));
    co_return 0;
}

// Replies of the shared session not yet deleted.
qsizetype liveReplies()
{
    return APIClient::session().findChildren<QNetworkReply *>().size();
}

// Connect, switch to another node and disconnect, over and over for `minutes`, with the window
// shown; once a minute the resident memory and what the cycles left behind.
QCoro::Task<int> connectCycles(Application &application, int minutes)
{
    AppModel &model = application.model();
    if (!co_await probe::until([&] { return application.isListed(); }))
        co_return 1;
    const QList<Node> nodes = model.filteredNodes();
    QElapsedTimer clock;
    clock.start();
    qint64 cycles = 0;
    int reported = -1;
    while (clock.elapsed() < qint64(minutes) * 60'000) {
        model.selectNode(nodes.at(int(cycles % nodes.size())));
        if (!co_await settled(model, VPNManager::Status::connected))
            co_return 1;
        model.selectNode(nodes.at(int((cycles + 1) % nodes.size())));
        if (!co_await settled(model, VPNManager::Status::connected))
            co_return 1;
        model.toggleConnection();
        if (!co_await settled(model, VPNManager::Status::disconnected))
            co_return 1;
        ++cycles;
        const int minute = int(clock.elapsed() / 60'000);
        if (minute != reported) {
            reported = minute;
            // What is left once the last cycle's work has run out.
            co_await probe::pause(200);
            report("minute", minute);
            report("cycles", double(cycles));
            report("rss_kib", probe::residentKiB());
            report("live_tasks", double(TaskHandle::liveFrames()));
            report("live_replies", double(liveReplies()));
        }
    }
    co_return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    SceneGraphChoice sceneGraph = SceneGraphChoice::begin();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvex VPN"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString mode = arguments.value(0);
    const auto number = [&](int index, int fallback) {
        bool ok = false;
        const int value = arguments.value(index).toInt(&ok);
        return ok ? value : fallback;
    };
    std::optional<CatalogueServer> catalogue;
    if (mode == QLatin1String("stall"))
        catalogue.emplace(number(1, 10'000));
    Application app(catalogue ? catalogue->url() : QUrl(arguments.value(1)), sceneGraph);
    if (!app.app->start())
        return 1;
    if (mode == QLatin1String("start"))
        return probe::exec(startUp(app));
    if (mode == QLatin1String("cpu"))
        return probe::exec(cpuCost(app, number(2, 10), number(3, 60)));
    if (mode == QLatin1String("language"))
        return probe::exec(languageRebuild(app, sinceStart));
    if (mode == QLatin1String("stall"))
        return probe::exec(loadStall(app));
    if (mode == QLatin1String("cycles"))
        return probe::exec(connectCycles(app, number(2, 60)));
    return 2;
}
