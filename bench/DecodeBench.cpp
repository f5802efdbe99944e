// Decoding the node list: the largest reply the client reads.
#include "core/CatalogueRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray nodesBody(int count)
{
    static const QStringList countries = {u"Germany"_s, u"Japan"_s, u"Brazil"_s, u"Canada"_s};
    static const QStringList codes = {u"DE"_s, u"JP"_s, u"BR"_s, u"CA"_s};
    QJsonArray nodes;
    for (int i = 0; i < count; ++i) {
        const QString index = QString::number(i);
        nodes.append(QJsonObject{
            {"address"_L1, "sentnode1qv8d4kzq9h3r6x0m2w5l7c" + index},
            {"remoteAddr"_L1, "https://198.51.100." + QString::number(i % 250) + ":8585"},
            {"protocol"_L1, i % 3 ? "wireguard"_L1 : "v2ray"_L1},
            {"online"_L1, i % 7 != 0},
            {"moniker"_L1, "node-" + index},
            {"country"_L1, countries.at(i % 4)},
            {"countryCode"_L1, codes.at(i % 4)},
            {"city"_L1, "City " + QString::number(i % 100)},
            {"latitude"_L1, 52.52 + i * 1e-4},
            {"longitude"_L1, 13.405 - i * 1e-4},
            {"peers"_L1, i % 40},
            {"uplink"_L1, QString::number(100'000'000 + i)},
            {"downlink"_L1, QString::number(200'000'000 + i)},
            {"gigabytePriceDenom"_L1, "udvpn"_L1},
            {"gigabytePrice"_L1, QString::number(5'000'000 + i)},
            {"hourlyPrice"_L1, QString::number(1'000'000 + i)},
        });
    }
    return QJsonDocument(QJsonObject{{"count"_L1, count}, {"nodes"_L1, nodes}})
        .toJson(QJsonDocument::Compact);
}

void DecodeNodesResponse(benchmark::State &state)
{
    // The body is built once, before the timed loop, so only decoding is measured; range(0) is the
    // node count set by Arg (10,000).
    const QByteArray body = nodesBody(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        NodesResponse response = decodeJson<NodesResponse>(body);
        // Keeps the decoded response observable so the decode cannot be optimised away.
        benchmark::DoNotOptimize(response);
    }
    // Reports decoding throughput as iterations × body size.
    state.SetBytesProcessed(state.iterations() * body.size());
}

} // namespace

BENCHMARK(DecodeNodesResponse)->Arg(10'000)->Unit(benchmark::kMillisecond);
