// A process the shell benchmarks start and watch: the whole application, started as the
// program's entry starts it, against a backend the bench names. It reports on standard output
// what it measured, one "name value" line each.
//
//   halvex_bench_probe start URL [A] [signed-in]
//                                             first frame ("frame", with its "items" and
//                                             "hidden_items"), node list drawn ("listed"),
//                                             in the appearance A (dark, light, system); signed
//                                             in, also the first frame with the name ("named"),
//                                             and the saved session is removed at the end
//   halvex_bench_probe session URL            signs in on the backend and saves the session
//   halvex_bench_probe cpu URL S C            CPU per second shown and idle, connected (over C
//                                             seconds, with the median render time of its
//                                             frames), covered, minimised and closed (over S)
//   halvex_bench_probe language URL           the window's first build and a language rebuild
//   halvex_bench_probe cycles URL M           M minutes of connect, switch and disconnect
#include "Application.h"
#include "ProbeSupport.h"
#include "core/APIClient.h"
#include "core/LocalizationManager.h"
#include "core/SessionStore.h"
#include "platform/Async.h"
#include "shell/SceneGraphChoice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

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

// The items of `item`'s tree, and of them the ones that are not drawn.
void countItems(const QQuickItem *item, int &items, int &hidden)
{
    ++items;
    hidden += item->isVisible() ? 0 : 1;
    for (const QQuickItem *child : item->childItems())
        countItems(child, items, hidden);
}

// The account chip shows the signed-in user's name.
bool chipNamed(QQuickWindow *window)
{
    const QQuickItem *chip = findItem(window->contentItem(), QStringLiteral("accountChip"));
    return chip && chip->property("name").toString() == probe::accountName;
}

// "frame" at the window's first frame, "listed" at the first frame that shows the node list
// and, signed in, "named" at the first frame whose chip shows the name.
QCoro::Task<int> startUp(probe::Application &application, bool signedIn)
{
    QQuickWindow *window = application.window();
    bool framed = false;
    bool listed = false;
    bool named = !signedIn;
    // The items of the first frame, counted as it begins: what its swap sets off comes after it.
    int items = 0;
    int hidden = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] {
            if (items == 0)
                countItems(window->contentItem(), items, hidden);
        });
    const QMetaObject::Connection watching =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (!framed) {
                framed = true;
                report("frame", 0);
                QObject::disconnect(counting);
                report("items", items);
                report("hidden_items", hidden);
                report("software_scene_graph", window->rendererInterface()->graphicsApi() ==
                                                   QSGRendererInterface::Software);
            }
            if (!named && chipNamed(window)) {
                named = true;
                report("named", 0);
            }
            if (!listed && application.isListed()) {
                listed = true;
                report("listed", 0);
                report("rss_kib", probe::residentKiB());
            }
        });
    const bool done = co_await probe::until([&] { return listed && named; });
    QObject::disconnect(watching);
    if (signedIn)
        SessionStore::clearSession();
    co_return done ? 0 : 1;
}

// The identity token of a provider's user that the stand-in backend takes unsigned.
QString unsignedIdToken()
{
    const auto part = [](const QByteArray &bytes) {
        return QString::fromLatin1(
            bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    const QJsonObject claims{{"sub", "bench"},
                             {"firebase", QJsonObject{{"sign_in_provider", "apple.com"}}}};
    return part(R"({"alg":"none"})") + u'.' + part(QJsonDocument(claims).toJson()) + u'.';
}

// Signs in as a provider's user on the backend, names the account and saves the session, as an
// earlier run would have left it.
QCoro::Task<int> storeSession(QUrl backendUrl)
{
    const QString idToken = unsignedIdToken();
    const APIClient client(backendUrl, Clock::system());
    try {
        const APIClient::Request request = client.makeRequest(
            "POST", QStringLiteral("/api/auth/firebase"), QJsonObject{{"idToken", idToken}});
        const AuthTokenResponse reply = co_await client.send<AuthTokenResponse>(request);
        co_await client.updateProfile(reply.token, probe::accountName);
        SessionStore::saveToken(reply.token);
    } catch (const std::exception &) {
        co_return 1;
    }
    co_return 0;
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
QCoro::Task<int> cpuCost(probe::Application &application, int seconds, int connectedSeconds)
{
    QQuickWindow *window = application.window();
    const probe::FrameCounter counter(window);
    const int &frames = counter.frames();
    if (!co_await probe::until([&] { return frames > 0 && application.isListed(); }))
        co_return 1;
    co_await probe::pause(1000);
    co_await probe::reportCpu("cpu_ms_per_s_idle", seconds, frames);

    AppModel &model = application.model();
    model.toggleConnection();
    if (!co_await probe::settled(model, VPNManager::Status::connected))
        co_return 1;
    co_await probe::pause(1000);
    probe::RenderTimes renders(window);
    co_await probe::reportCpu("cpu_ms_per_s_connected", connectedSeconds, frames);
    report("render_us_per_frame_connected", renders.medianMicroseconds());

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
QCoro::Task<int> languageRebuild(probe::Application &application, QElapsedTimer clock)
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

// Replies of the shared session not yet deleted.
qsizetype liveReplies()
{
    return APIClient::session().findChildren<QNetworkReply *>().size();
}

// Connect, switch to another node and disconnect, over and over for `minutes`, with the window
// shown; once a minute the resident memory and what the cycles left behind.
QCoro::Task<int> connectCycles(probe::Application &application, int minutes)
{
    AppModel &model = application.model();
    if (!co_await probe::until([&] { return application.isListed(); }))
        co_return 1;
    // The nodes a user can connect to: an offline node refuses.
    QList<Node> nodes;
    for (const Node &node : model.filteredNodes()) {
        if (node.online)
            nodes.append(node);
    }
    QElapsedTimer clock;
    clock.start();
    qint64 cycles = 0;
    int reported = -1;
    while (clock.elapsed() < qint64(minutes) * 60'000) {
        // Connect to one node, switch to the next, disconnect.
        const std::pair<std::function<void()>, VPNManager::Status> steps[] = {
            {[&] { model.selectNode(nodes.at(int(cycles % nodes.size()))); },
             VPNManager::Status::connected},
            {[&] { model.selectNode(nodes.at(int((cycles + 1) % nodes.size()))); },
             VPNManager::Status::connected},
            {[&] { model.toggleConnection(); }, VPNManager::Status::disconnected},
        };
        for (const auto &[act, status] : steps) {
            act();
            if (!co_await probe::settled(model, status)) {
                report("unsettled_cycle", double(cycles));
                co_return 1;
            }
        }
        ++cycles;
        const int minute = int(clock.elapsed() / 60'000);
        if (minute != reported) {
            reported = minute;
            // What is left once the last cycle's work has run out.
            co_await probe::pause(200);
            report("minute", minute);
            report("cycles", double(cycles));
            report("rss_kib", probe::residentKiB());
            report("heap_kib", probe::heapInUseKiB());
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
    if (mode == QLatin1String("session"))
        return probe::exec(storeSession(QUrl(arguments.value(1))));
    // `start` takes the appearance to start in as a third argument, and "signed-in" as a fourth.
    const bool start = mode == QLatin1String("start");
    const bool signedIn = start && arguments.value(3) == QLatin1String("signed-in");
    probe::Application app(QUrl(arguments.value(1)), sceneGraph,
                           start ? arguments.value(2) : QString(), signedIn);
    if (!app.app->start())
        return 1;
    report("phase_loaded", 0);
    if (start)
        return probe::exec(startUp(app, signedIn));
    if (mode == QLatin1String("cpu"))
        return probe::exec(cpuCost(app, number(2, 10), number(3, 60)));
    if (mode == QLatin1String("language"))
        return probe::exec(languageRebuild(app, sinceStart));
    if (mode == QLatin1String("cycles"))
        return probe::exec(connectCycles(app, number(2, 60)));
    return 2;
}
