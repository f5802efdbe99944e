// The application's start, memory, idle cost and load stalls, each measured in a process of its
// own (bench/probe) beside an empty Qt Quick window built from the same Qt.
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

// Runs the probe with `arguments`; its "name value" lines, and "ms" = time to its first frame.
QHash<QString, double> probe(const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QStringLiteral(HALVEX_PROBE));
    process.setArguments(arguments);
    QHash<QString, double> values;
    QElapsedTimer clock;
    clock.start();
    process.start();
    while (process.waitForReadyRead(30'000) || process.canReadLine()) {
        while (process.canReadLine()) {
            const QList<QByteArray> line = process.readLine().trimmed().split(' ');
            if (line.size() != 2)
                continue;
            const QString name = QString::fromLatin1(line.first());
            values.insert(name, line.last().toDouble());
            if (name == QLatin1String("frame"))
                values.insert(QStringLiteral("ms"), double(clock.elapsed()));
        }
    }
    process.waitForFinished(60'000);
    return values;
}

void startToFirstFrame(benchmark::State &state, const QStringList &arguments)
{
    double rss = 0;
    for (auto _ : state) {
        const QHash<QString, double> values = probe(arguments);
        state.SetIterationTime(values.value(QStringLiteral("ms")) / 1e3);
        rss = values.value(QStringLiteral("rss_kib"));
    }
    state.counters["rss_MiB"] = rss / 1024;
}

void EmptyQuickWindowStart(benchmark::State &state)
{
    startToFirstFrame(state, {QStringLiteral("empty")});
}
BENCHMARK(EmptyQuickWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void MainWindowWith300NodesStart(benchmark::State &state)
{
    startToFirstFrame(state, {QStringLiteral("app"), QStringLiteral("0")});
}
BENCHMARK(MainWindowWith300NodesStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// CPU time per second of wall time while the window is shown and idle, while connected and
// while the window is closed.
void IdleCost(benchmark::State &state)
{
    QHash<QString, double> values;
    for (auto _ : state)
        values = probe({QStringLiteral("app"), QStringLiteral("5")});
    for (const char *name :
         {"cpu_ms_per_s_idle", "cpu_ms_per_s_connected", "cpu_ms_per_s_closed"}) {
        state.counters[name] = values.value(QString::fromLatin1(name));
        const QByteArray frames = QByteArray(name) + "_frames";
        state.counters[frames.constData()] = values.value(QString::fromLatin1(frames));
    }
}
BENCHMARK(IdleCost)->Unit(benchmark::kSecond)->Iterations(1);

// A change of interface language rebuilds the main window with its 300 nodes: against the
// window's first build.
void LanguageRebuild(benchmark::State &state)
{
    QHash<QString, double> values;
    for (auto _ : state)
        values = probe({QStringLiteral("language")});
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
        const QHash<QString, double> values =
            probe({QStringLiteral("stall"), QStringLiteral("10000")});
        longest = std::max(longest, values.value(QStringLiteral("longest_stall_ms")));
        atStart = std::max(atStart, values.value(QStringLiteral("longest_stall_at_start_ms")));
    }
    state.counters["longest_stall_ms"] = longest;
    state.counters["longest_stall_at_start_ms"] = atStart;
}
BENCHMARK(LongestStallWhileTenThousandNodesLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
