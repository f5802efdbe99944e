#pragma once

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>
#include <QString>

class QQmlEngine;

// The system symbol names the views use, drawn from the bundled Lucide icons, and the
// application's template images ("LogoMark", "RoundedShadow"), drawn the same way.
namespace SymbolIcons {

// The resource path of a symbol's or template image's file, or empty for a name neither table
// holds.
QString resourceFor(const QString &symbolName);
// The image drawn in `tint` at `size` device pixels (its own size when `size` is empty); null
// for an unknown name.
QImage render(const QString &symbolName, const QColor &tint, QSize size);
// Makes "image://symbol/<name>?<colour>" available to the engine's views.
void install(QQmlEngine &engine);

} // namespace SymbolIcons

// Serves "image://symbol/<name>?<colour>": the SVG with its currentColor replaced by the tint, or
// the bitmap's coverage in the tint, at the requested size, so no colour-overlay effect is needed.
class SymbolImageProvider : public QQuickImageProvider {
public:
    SymbolImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
