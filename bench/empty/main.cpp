// The baseline of the shell benchmarks: an empty Qt Quick window made by a QML engine from one
// `Window {}`, as small a Qt Quick program as there is. It reports its first frame ("frame"),
// its resident memory, and with a number of seconds as argument, its CPU time while shown.
#include "../probe/ProbeSupport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1040; height: 660; visible: true }");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] {
        if (frames++ == 0) {
            probe::report("frame", 0);
            probe::report("rss_kib", probe::residentKiB());
        }
    });
    if (!probe::waitFor([&frames] { return frames > 0; }))
        return 1;
    if (seconds > 0) {
        probe::spin(1000);
        probe::reportCpu("cpu_ms_per_s_idle", seconds, frames);
    }
    return 0;
}
