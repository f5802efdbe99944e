#include "ShellModules.h"

#include "core/SymbolIcons.h"

#include <QCoroQml>
#include <QFontDatabase>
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
    static const char *const faces[] = {
        "PublicSans-Light", "PublicSans-Regular",   "PublicSans-Medium", "PublicSans-SemiBold",
        "PublicSans-Bold",  "PublicSans-ExtraBold", "PublicSans-Black",
    };
    for (const char *face : faces)
        QFontDatabase::addApplicationFont(QStringLiteral(":/halvex/fonts/%1.ttf").arg(face));
}
