#include "shell/ShellModules.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    registerShellModules();
    QQmlApplicationEngine engine;
    return app.exec();
}
