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
#include "platform/BundleInfo.h"
#include "platform/FileVPNPreferences.h"
#include "platform/UserDefaults.h"
#include "shell/NodixMacApp.h"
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
using probe::spin;
using probe::waitFor;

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

// The application entered as a returning guest on a fresh profile against `backendUrl`, built
// in the order the program's entry builds it.
struct Application {
    explicit Application(const QUrl &backendUrl)
        : bundle(QJsonObject{{"NodixServerURL", backendUrl.toString()}})
    {
        defaults.setBool(QStringLiteral("hasEnteredApp"), true);
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        defaults.setBool(QStringLiteral("didChooseLanguage"), true);
        UserDefaults::setStandard(&defaults);
        BundleInfo::setMain(&bundle);
        registerFonts();
        IdentityServiceClient::configureFromResources();
        app.emplace(NodixMacApp::Services{std::make_unique<FileVPNPreferences>(
                                              prompt, folder.filePath(QStringLiteral("vpn.json"))),
                                          prompt, extensions});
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
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.ini"))};
    BundleInfo bundle;
    InteractivePermissionPrompt prompt;
    LocalSystemExtensionActivator activator;
    SystemExtensionManager extensions{activator, [] { return true; }};
    std::optional<NodixMacApp> app;
};

bool waitForStatus(AppModel &model, VPNManager::Status status)
{
    return waitFor([&] {
        return model.displayStatus() == status && !model.isInitiating() && !model.isSwitching() &&
               !model.isTransitioning();
    });
}

// Started, then "frame" at the window's first frame and "listed" at the first frame that
// shows the node list.
int startUp(const QUrl &backendUrl)
{
    Application application(backendUrl);
    if (!application.app->start())
        return 1;
    QQuickWindow *window = application.window();
    bool framed = false;
    bool listed = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!framed) {
            framed = true;
            report("frame", 0);
        }
        if (!listed && application.isListed()) {
            listed = true;
            report("listed", 0);
            report("rss_kib", probe::residentKiB());
        }
    });
    return waitFor([&] { return listed; }) ? 0 : 1;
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
int cpuCost(const QUrl &backendUrl, int seconds, int connectedSeconds)
{
    Application application(backendUrl);
    if (!application.app->start())
        return 1;
    QQuickWindow *window = application.window();
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    if (!waitFor([&] { return frames > 0 && application.isListed(); }))
        return 1;
    spin(1000);
    probe::reportCpu("cpu_ms_per_s_idle", seconds, frames);

    AppModel &model = application.model();
    model.toggleConnection();
    if (!waitForStatus(model, VPNManager::Status::connected))
        return 1;
    spin(1000);
    probe::reportCpu("cpu_ms_per_s_connected", connectedSeconds, frames);

    {
        const std::unique_ptr<QWidget> cover = coverScreen(window->screen());
        spin(1000);
        probe::reportCpu("cpu_ms_per_s_covered", seconds, frames);
    }
    spin(1000);
    window->showMinimized();
    spin(1000);
    probe::reportCpu("cpu_ms_per_s_minimised", seconds, frames);
    window->showNormal();
    spin(1000);
    window->close();
    spin(1000);
    probe::reportCpu("cpu_ms_per_s_closed", seconds, frames);
    return 0;
}

// The window's first build with the nodes listed, then a change of language until the rebuilt
// window shows them again: both in milliseconds.
int languageRebuild(const QUrl &backendUrl)
{
    Application application(backendUrl);
    QElapsedTimer clock;
    clock.start();
    if (!application.app->start())
        return 1;
    QQuickWindow *window = application.window();
    qint64 shownAt = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (shownAt < 0 && application.isListed() &&
            findItem(window->contentItem(), QStringLiteral("listCard")))
            shownAt = clock.elapsed();
    });
    if (!waitFor([&] { return shownAt >= 0; }))
        return 1;
    report("first_build_ms", double(shownAt));
    spin(500);
    const QPointer<QQuickItem> before =
        findItem(window->contentItem(), QStringLiteral("mainContentView"));
    shownAt = -1;
    clock.restart();
    LocalizationManager::shared().setLanguage(AppLanguage::de);
    if (!waitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return shownAt >= 0 && before.isNull();
        }))
        return 1;
    report("language_rebuild_ms", double(shownAt));
    return 0;
}

// The longest gap between two turns of the GUI thread's event loop while a catalogue of
// `count` nodes loads and the first frame showing it is drawn.
int loadStall(int count)
{
    const QByteArray body = nodeList(count);
    QHttpServer server;
    server.route(QStringLiteral("/api/nodes"), [&body] {
        return QHttpServerResponse(QByteArrayLiteral("application/json"), body);
    });
    server.route(QStringLiteral("/api/wallet"), [] {
        return QHttpServerResponse(QJsonObject{{"address", "halvex1bench"}});
    });
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    Application application(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &ticker,
                     [&] { longest = std::max(longest, sinceTick.restart()); });
    bool shown = false;
    sinceTick.start();
    ticker.start();
    if (!application.app->start())
        return 1;
    QQuickWindow *window = application.window();
    QObject::connect(window, &QQuickWindow::frameSwapped, window,
                     [&] { shown = shown || application.isListed(); });
    // At start the load overlaps the window's first build; a forced reload of the shown list
    // is the load alone.
    waitFor([&] { return application.model().isLoadingNodes(); });
    longest = 0;
    sinceTick.restart();
    if (!waitFor([&] { return shown; }))
        return 1;
    report("longest_stall_at_start_ms", double(longest));
    spin(500);
    AppModel &model = application.model();
    const auto loading = QObject::connect(&model, &AppModel::isLoadingNodesChanged, &model, [&] {
        if (model.isLoadingNodes()) {
            longest = 0;
            sinceTick.restart();
        }
    });
    bool reloaded = false;
    const TaskHandle reload = TaskHandle::start([&](CancellationToken) -> QCoro::Task<void> {
        co_await model.loadNodes(true);
        reloaded = true;
    });
    if (!waitFor([&] { return reloaded; }))
        return 1;
    spin(100);
    QObject::disconnect(loading);
    report("longest_stall_ms", double(longest));
    return 0;
}

// Replies of the shared session not yet deleted.
qsizetype liveReplies()
{
    return APIClient::session().findChildren<QNetworkReply *>().size();
}

// Connect, switch to another node and disconnect, over and over for `minutes`, with the window
// shown; once a minute the resident memory and what the cycles left behind.
int connectCycles(const QUrl &backendUrl, int minutes)
{
    Application application(backendUrl);
    if (!application.app->start())
        return 1;
    AppModel &model = application.model();
    if (!waitFor([&] { return application.isListed(); }))
        return 1;
    const QList<Node> nodes = model.filteredNodes();
    QElapsedTimer clock;
    clock.start();
    qint64 cycles = 0;
    int reported = -1;
    while (clock.elapsed() < qint64(minutes) * 60'000) {
        model.selectNode(nodes.at(int(cycles % nodes.size())));
        if (!waitForStatus(model, VPNManager::Status::connected))
            return 1;
        model.selectNode(nodes.at(int((cycles + 1) % nodes.size())));
        if (!waitForStatus(model, VPNManager::Status::connected))
            return 1;
        model.toggleConnection();
        if (!waitForStatus(model, VPNManager::Status::disconnected))
            return 1;
        ++cycles;
        const int minute = int(clock.elapsed() / 60'000);
        if (minute != reported) {
            reported = minute;
            // What is left once the last cycle's work has run out.
            spin(200);
            report("minute", minute);
            report("cycles", double(cycles));
            report("rss_kib", probe::residentKiB());
            report("live_tasks", double(TaskHandle::liveFrames()));
            report("live_replies", double(liveReplies()));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvex VPN"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString mode = arguments.value(0);
    const QUrl backendUrl(arguments.value(1));
    const auto number = [&](int index, int fallback) {
        bool ok = false;
        const int value = arguments.value(index).toInt(&ok);
        return ok ? value : fallback;
    };
    if (mode == QLatin1String("start"))
        return startUp(backendUrl);
    if (mode == QLatin1String("cpu"))
        return cpuCost(backendUrl, number(2, 10), number(3, 60));
    if (mode == QLatin1String("language"))
        return languageRebuild(backendUrl);
    if (mode == QLatin1String("stall"))
        return loadStall(number(1, 10'000));
    if (mode == QLatin1String("cycles"))
        return connectCycles(backendUrl, number(2, 60));
    return 2;
}
