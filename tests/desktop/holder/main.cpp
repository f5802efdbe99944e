// A test program that holds a desktop: it starts a headless sway, as a desktop test does, says the
// runtime folder the desktop's processes share, and returns from main at the end of its input,
// unless a signal ends it first.
#include "support/SwayCompositor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SwayCompositor sway;
    if (!sway.start())
        return EXIT_FAILURE;
    QTextStream(stdout) << QFileInfo(sway.waylandDisplay()).path() << '\n' << Qt::flush;
    QTextStream(stdin).readAll();
    return EXIT_SUCCESS;
}
