// Entry of the benchmark program: the Qt application object that the measured code expects.
// It draws nothing itself; the programs it starts draw on the desktop it runs on.
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <vector>

int main(int argc, char **argv)
{
    std::vector<char *> arguments(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    arguments.push_back(platform);
    arguments.push_back(offscreen);
    int count = static_cast<int>(arguments.size());
    QGuiApplication app(count, arguments.data());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
