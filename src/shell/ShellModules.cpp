#include "ShellModules.h"

#include <QCoroQml>

void registerShellModules()
{
    QCoro::Qml::registerTypes();
}
