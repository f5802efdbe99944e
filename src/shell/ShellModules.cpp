#include "ShellModules.h"

#include "core/SymbolIcons.h"
#include "core/Theme.h"

#include <QCoroQml>
#include <QFontMetricsF>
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

void prepareFonts()
{
    registerFonts();
    // Reads the system's fonts into the font database and the fallback lists of the screens'
    // face, shared by every thread; the first text of the thread that draws would do it.
    static_cast<void>(QFontMetricsF(Theme::font(Theme::Weight::regular, 13)).height());
}

void registerFonts()
{
    for (const Theme::Weight weight : {Theme::Weight::regular, Theme::Weight::medium,
                                       Theme::Weight::semibold, Theme::Weight::bold})
        Theme::registerFace(weight);
}
