#include "ShellModules.h"

#include "core/SymbolIcons.h"
#include "core/Theme.h"

#include <QCoroQml>
#include <QQmlEngine>
#include <QString>

void registerShellModules()
{
    QCoro::Qml::registerTypes();
}

void prepareEngine(QQmlEngine &engine)
{
    // Each module's qmldir lies under qrc:/<module path>/; without that root on the import path
    // an import finds only the module's C++ types, not its QML files.
    engine.addImportPath(QStringLiteral("qrc:/"));
    SymbolIcons::install(engine);
}

void registerFonts()
{
    for (const Theme::Weight weight : {Theme::Weight::regular, Theme::Weight::medium,
                                       Theme::Weight::semibold, Theme::Weight::bold})
        Theme::registerFace(weight);
}
