// A process the shell benchmarks start and watch: it builds either an empty Qt Quick window or
// the whole application against an in-process backend, and reports on standard output what it
// measured, one "name value" line each.
#include "DevBackend.h"
#include "connection/SystemExtensionManager.h"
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
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace {

void report(const char *name, double value)
{
    QTextStream(stdout) << name << ' ' << value << Qt::endl;
}

double residentKiB()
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

double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 +
           usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
}

void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until `condition` holds, running the event loop; false after ten seconds.
bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 10'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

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

int emptyWindow(QGuiApplication &application)
{
    QQuickWindow window;
    QQuickItem item(window.contentItem());
    window.resize(1040, 660);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &application,
        [] {
            report("frame", 0);
            report("rss_kib", residentKiB());
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}

// The application entered as a guest, on a fresh profile against `backendUrl`.
struct Application {
    explicit Application(const QUrl &backendUrl)
        : bundle(QJsonObject{{"NodixServerURL", backendUrl.toString()}})
    {
        // A returning guest: language chosen, primer offered before, entered without an account.
        UserDefaults::setStandard(&defaults);
        defaults.setBool(QStringLiteral("hasEnteredApp"), true);
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        defaults.setBool(QStringLiteral("didChooseLanguage"), true);
        BundleInfo::setMain(&bundle);
        registerFonts();
        app.emplace(NodixMacApp::Services{std::make_unique<FileVPNPreferences>(
                                              prompt, folder.filePath(QStringLiteral("vpn.json"))),
                                          prompt, extensions});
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

    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.ini"))};
    BundleInfo bundle;
    InteractivePermissionPrompt prompt;
    LocalSystemExtensionActivator activator;
    SystemExtensionManager extensions{activator, [] { return true; }};
    std::optional<NodixMacApp> app;
};

// Time to a frame that shows the listed nodes, then CPU over `seconds` in each idle state.
int applicationWindow(int seconds)
{
    DevBackend backend([](const QString &) {});
    backend.listen(0);
    Application application(backend.baseUrl());
    bool listed = false;
    if (!application.app->start())
        return 1;
    QQuickWindow *window = application.window();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!listed && !application.app->model().nodeGroups().isEmpty()) {
            listed = true;
            report("frame", 0);
            report("rss_kib", residentKiB());
        }
    });
    if (!waitFor([&] { return listed; }))
        return 1;
    if (seconds <= 0)
        return 0;
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    const auto cpuOver = [seconds, &frames](const char *name) {
        const double before = cpuMilliseconds();
        frames = 0;
        spin(seconds * 1000);
        report(name, (cpuMilliseconds() - before) / seconds);
        report((QByteArray(name) + "_frames").constData(), double(frames) / seconds);
    };
    spin(1000);
    cpuOver("cpu_ms_per_s_idle");
    AppModel &model = application.app->model();
    model.toggleConnection();
    if (!waitFor([&] { return model.displayStatus() == VPNManager::Status::connected; }))
        return 1;
    spin(1000);
    cpuOver("cpu_ms_per_s_connected");
    window->close();
    spin(1000);
    cpuOver("cpu_ms_per_s_closed");
    return 0;
}

// The window's first build with the nodes listed, then a change of language until the rebuilt
// window shows them again: both in milliseconds.
int languageRebuild()
{
    DevBackend backend([](const QString &) {});
    backend.listen(0);
    Application application(backend.baseUrl());
    QElapsedTimer clock;
    clock.start();
    if (!application.app->start())
        return 1;
    QQuickWindow *window = application.window();
    qint64 shownAt = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (shownAt < 0 && !application.app->model().nodeGroups().isEmpty() &&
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
                     [&] { shown = shown || !application.app->model().nodeGroups().isEmpty(); });
    // At start the load overlaps the window's first build; a forced reload of the shown list
    // is the load alone.
    waitFor([&] { return application.app->model().isLoadingNodes(); });
    longest = 0;
    sinceTick.restart();
    if (!waitFor([&] { return shown; }))
        return 1;
    report("longest_stall_at_start_ms", double(longest));
    spin(500);
    AppModel &model = application.app->model();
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    const QString mode = arguments.value(0);
    if (mode == QLatin1String("empty")) {
        QGuiApplication application(argc, argv);
        return emptyWindow(application);
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (mode == QLatin1String("app"))
        return applicationWindow(arguments.value(1).toInt());
    if (mode == QLatin1String("language"))
        return languageRebuild();
    if (mode == QLatin1String("stall"))
        return loadStall(arguments.value(1, QStringLiteral("10000")).toInt());
    return 2;
}
