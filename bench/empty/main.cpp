// The baseline of the shell benchmarks: an empty Qt Quick window made by a QML engine from one
// `Window {}`, as small a Qt Quick program as there is. It reports its first frame ("frame"),
// its resident memory, and with a number of seconds as argument, its CPU time while shown.
#include "../probe/ProbeSupport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

QCoro::Task<int> measure(QQuickWindow *window, int seconds)
{
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] {
            if (frames++ == 0) {
                probe::report("frame", 0);
                probe::report("rss_kib", probe::residentKiB());
            }
        });
    if (!co_await probe::until([&frames] { return frames > 0; }))
        co_return 1;
    if (seconds > 0) {
        co_await probe::pause(1000);
        co_await probe::reportCpu("cpu_ms_per_s_idle", seconds, frames);
    }
    QObject::disconnect(counting);
    co_return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1040; height: 660; visible: true }");
    if (engine.rootObjects().isEmpty())
        return 1;
    return probe::exec(
        measure(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()), seconds));
}
