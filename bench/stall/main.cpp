// A process the stall benchmark starts: the whole application against a backend of its own
// that lists `N` nodes; it reports the longest time the GUI thread does not get back to its
// event loop while they load, at start and on a forced reload.
//
//   halvex_bench_stall N
#include "../probe/Application.h"
#include "../probe/ProbeSupport.h"
#include "shell/SceneGraphChoice.h"

#include <QApplication>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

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
QCoro::Task<int> loadStall(probe::Application &application)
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
    probe::report("longest_stall_at_start_ms", double(longest));
    co_await probe::pause(500);
    longest = 0;
    sinceTick.restart();
    co_await model.loadNodes(true);
    co_await probe::pause(100);
    probe::report("longest_stall_ms", double(longest));
    co_return 0;
}

} // namespace

int main(int argc, char **argv)
{
    SceneGraphChoice sceneGraph = SceneGraphChoice::begin();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvex VPN"));
    QApplication::setQuitOnLastWindowClosed(false);
    const CatalogueServer catalogue(argc > 1 ? QByteArray(argv[1]).toInt() : 10'000);
    probe::Application app(catalogue.url(), sceneGraph);
    if (!app.app->start())
        return 1;
    return probe::exec(loadStall(app));
}
