// Another program on the test's desktop: a plain window, titled "Another program", that covers
// the program under test. It says "pressed" on its output for each key pressed in it, and asked
// "token" on its input, it answers with what a launcher would hand a program started from it:
// on Wayland an activation token for the last input its window received, on X11 a startup id
// stamped with the X server's time.
#include "platform/WaylandActivation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <qpa/qplatformnativeinterface.h>
#include <unistd.h>

namespace {

class Window : public QRasterWindow {
protected:
    void keyPressEvent(QKeyEvent *) override { QTextStream(stdout) << "pressed\n" << Qt::flush; }

    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0x30, 0x60, 0x90));
    }
};

quint32 serverTime()
{
    return quint32(quintptr(QGuiApplication::platformNativeInterface()->nativeResourceForScreen(
        "gettimestamp", QGuiApplication::primaryScreen())));
}

QString token(QWindow *window)
{
    if (WaylandActivation *wayland = WaylandActivation::forApplication())
        return wayland->tokenFor(window);
    return QStringLiteral("other-%1-test-halvex-0_TIME%2")
        .arg(QCoreApplication::applicationPid())
        .arg(serverTime());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    Window window;
    window.setTitle(QStringLiteral("Another program"));
    window.resize(600, 400);
    window.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&] {
        char line[64] = {};
        if (!std::fgets(line, sizeof line, stdin)) {
            QCoreApplication::quit();
            return;
        }
        QTextStream(stdout) << token(&window) << '\n' << Qt::flush;
    });
    return QGuiApplication::exec();
}
