// The node catalogue on a large network (10,000 nodes in about 120 countries) and the status
// every view reads.
#include "connection/AppModel.h"
#include "connection/NodeCatalogue.h"
#include "connection/SystemExtensionManager.h"
#include "platform/FileVPNPreferences.h"
#include "platform/NetworkPathMonitor.h"
#include "platform/UserDefaults.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Makes 10,000 nodes from a fixed seed, so every run sees the same catalogue; the country index
// lies in 0..119.
QList<Node> largeCatalogue()
{
    QRandomGenerator random(20240501);
    QList<Node> nodes;
    nodes.reserve(10'000);
    for (int i = 0; i < 10'000; ++i) {
        const int country = static_cast<int>(random.bounded(120));
        Node node;
        // The index in base 36, zero-padded to 38 characters, keeps each address distinct.
        node.address = QStringLiteral("sentnode1%1").arg(i, 38, 36, QLatin1Char('0'));
        node.remoteAddr = QStringLiteral("https://203.0.113.%1:8585").arg(i % 250);
        node.protocolName =
            random.bounded(3) == 0 ? QStringLiteral("v2ray") : QStringLiteral("wireguard");
        // About one node in ten is offline.
        node.online = random.bounded(10) != 0;
        node.country = QStringLiteral("Country %1").arg(country);
        // Two letters from the country index: country 53 gives 'A'+2 and 'A'+1, "CB".
        const QChar code[]{QChar(u'A' + country / 26), QChar(u'A' + country % 26)};
        node.countryCode = QString(code, 2);
        node.city = QStringLiteral("City %1").arg(random.bounded(400));
        // About one node in twenty keeps the peers value it was constructed with.
        if (random.bounded(20) != 0)
            node.peers = random.bounded(200);
        nodes.append(node);
    }
    return nodes;
}

const QList<Node> &catalogue()
{
    // Built on the first call and then shared by every benchmark in this file.
    static const QList<Node> nodes = largeCatalogue();
    return nodes;
}

void FilteredNodes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(NodeCatalogue::filteredNodes(catalogue(), "all"));
}
BENCHMARK(FilteredNodes)->Unit(benchmark::kMillisecond);

void NodeGroups(benchmark::State &state)
{
    // Filtered once outside the loop, so the loop times grouping alone.
    const QList<Node> filtered = NodeCatalogue::filteredNodes(catalogue(), "all");
    for (auto _ : state)
        benchmark::DoNotOptimize(NodeCatalogue::nodeGroups(filtered));
}
BENCHMARK(NodeGroups)->Unit(benchmark::kMillisecond);

void BestNode(benchmark::State &state)
{
    // Filtered once outside the loop, so the loop times only the choice of the best node.
    const QList<Node> filtered = NodeCatalogue::filteredNodes(catalogue(), "all");
    for (auto _ : state)
        benchmark::DoNotOptimize(NodeCatalogue::bestNode(filtered));
}
BENCHMARK(BestNode)->Unit(benchmark::kMicrosecond);

// Never asked: the benchmark saves no configuration.
class NoPrompt final : public VPNPermissionPrompt {
public:
    // Resolves to false on every call without asking anyone.
    QCoro::Task<bool> requestPermission(QString) override { co_return false; }
};

void DisplayStatus(benchmark::State &state)
{
    // The defaults and VPN preference files go into a fresh temporary folder, which is removed
    // when the benchmark returns.
    QTemporaryDir home;
    UserDefaults defaults(home.filePath(QStringLiteral("defaults.ini")));
    NoPrompt prompt;
    FileVPNPreferences preferences(prompt, home.filePath(QStringLiteral("vpn.json")));
    LocalSystemExtensionActivator activator;
    SystemExtensionManager extensions(activator, [] { return true; });
    SystemNetworkPathMonitor pathMonitor;
    // The model is built once; each iteration times only displayStatus().
    AppModel model({defaults, preferences, extensions, pathMonitor, Clock::system()});
    for (auto _ : state)
        benchmark::DoNotOptimize(model.displayStatus());
}
BENCHMARK(DisplayStatus);

} // namespace
