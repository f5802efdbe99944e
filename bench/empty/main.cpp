// The baseline of the shell benchmarks: an empty Qt Quick window made by a QML engine from one
// `Window {}`, as small a Qt Quick program as there is. It reports its first frame ("frame"),
// its resident memory, and with a number of seconds as argument, its CPU time while shown.
#include "../probe/Measure.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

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
    double cpuBefore = 0;
    int framesBefore = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (frames++ > 0)
            return;
        probe::report("frame", 0);
        probe::report("rss_kib", probe::residentKiB());
        if (seconds <= 0) {
            QCoreApplication::exit(0);
            return;
        }
        // A second to settle, then the measure.
        QTimer::singleShot(1000, window, [&] {
            cpuBefore = probe::cpuMilliseconds();
            framesBefore = frames;
            QTimer::singleShot(seconds * 1000, window, [&] {
                probe::report("cpu_ms_per_s_idle",
                              (probe::cpuMilliseconds() - cpuBefore) / seconds);
                probe::report("cpu_ms_per_s_idle_frames", double(frames - framesBefore) / seconds);
                QCoreApplication::exit(0);
            });
        });
    });
    return QGuiApplication::exec();
}
