/*
 * Turns symbol names into tinted images for QML through an image provider registered as "symbol".
 * A name is resolved first against a table of icon files, then against the application's own
 * template images, and the path's extension decides whether the data is rendered as SVG or as a
 * bitmap. Both routes paint the shape in a single tint: SVG by substituting currentColor, bitmaps
 * by laying the colour over their existing alpha. The provider takes the tint from the part of the
 * image id after a question mark.
 */
#include "SymbolIcons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QQmlEngine>
#include <QSvgRenderer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QHash<QString, QString> &symbolFiles()
{
    // Several names may share one file, as both person crop circle names map to circle-user.
    static const QHash<QString, QString> files{
        {u"applelogo"_s, u"apple"_s},
        {u"arrow.clockwise"_s, u"rotate-cw"_s},
        {u"arrow.right"_s, u"arrow-right"_s},
        {u"arrow.turn.down.right"_s, u"corner-down-right"_s},
        {u"bolt.fill"_s, u"zap"_s},
        {u"checkmark"_s, u"check"_s},
        {u"checkmark.circle.fill"_s, u"circle-check"_s},
        {u"chevron.down"_s, u"chevron-down"_s},
        {u"chevron.left"_s, u"chevron-left"_s},
        {u"chevron.right"_s, u"chevron-right"_s},
        {u"chevron.up.chevron.down"_s, u"chevrons-up-down"_s},
        {u"circle.dotted"_s, u"circle-dashed"_s},
        {u"doc.text.fill"_s, u"file-text"_s},
        {u"envelope.badge"_s, u"mail-plus"_s},
        {u"envelope.fill"_s, u"mail"_s},
        {u"exclamationmark.circle.fill"_s, u"circle-alert"_s},
        {u"exclamationmark.triangle.fill"_s, u"triangle-alert"_s},
        {u"gearshape.fill"_s, u"settings"_s},
        {u"globe"_s, u"globe"_s},
        {u"hand.raised.fill"_s, u"hand"_s},
        {u"ipad"_s, u"tablet"_s},
        {u"iphone"_s, u"smartphone"_s},
        {u"laptopcomputer"_s, u"laptop"_s},
        {u"laptopcomputer.and.iphone"_s, u"monitor-smartphone"_s},
        {u"lock.fill"_s, u"lock"_s},
        {u"macwindow"_s, u"app-window"_s},
        {u"minus.circle.fill"_s, u"circle-minus"_s},
        {u"pencil"_s, u"pencil"_s},
        {u"person.crop.circle"_s, u"circle-user"_s},
        {u"person.crop.circle.badge.questionmark"_s, u"circle-user"_s},
        {u"person.fill"_s, u"user"_s},
        {u"point.3.filled.connected.trianglepath.dotted"_s, u"waypoints"_s},
        {u"power"_s, u"power"_s},
        {u"questionmark.circle.fill"_s, u"circle-help"_s},
        {u"rectangle.portrait.and.arrow.right"_s, u"log-out"_s},
        {u"shield.lefthalf.filled"_s, u"shield-half"_s},
        {u"trash"_s, u"trash-2"_s},
        {u"xmark"_s, u"x"_s},
        {u"xmark.circle.fill"_s, u"circle-x"_s},
        {u"xmark.shield.fill"_s, u"shield-x"_s},
    };
    return files;
}

// The application's own single-colour images, tinted like the symbols.
const QHash<QString, QString> &templateImages()
{
    static const QHash<QString, QString> images{
        {u"LogoMark"_s, u":/halvex/images/LogoMark.svg"_s},
        {u"RoundedShadow"_s, u":/halvex/images/RoundedShadow.png"_s},
    };
    return images;
}

QImage renderVector(QByteArray svg, const QColor &tint, QSize size)
{
    // Only the RGB hex goes into the SVG text; the tint's alpha is applied as painter opacity
    // below.
    svg.replace("currentColor", tint.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    // An empty requested size falls back to the SVG's own size; if that is empty too, no image is
    // made.
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(tint.alphaF());
    renderer.render(&painter);
    return image;
}

// Keeps the bitmap's coverage and paints it in the tint.
QImage renderBitmap(const QByteArray &data, const QColor &tint, QSize size)
{
    // A failed decode yields a null image, which the conversion keeps null.
    QImage image = QImage::fromData(data).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    if (!size.isEmpty() && size != image.size())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&image);
    // SourceIn keeps each pixel's alpha and replaces its colour, so a translucent edge stays
    // translucent in the tint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    return image;
}

} // namespace

QString SymbolIcons::resourceFor(const QString &symbolName)
{
    const QString file = symbolFiles().value(symbolName);
    if (!file.isEmpty())
        return ":/halvex/icons/"_L1 + file + ".svg"_L1;
    // An unknown name gives an empty path, which render turns into an empty image.
    return templateImages().value(symbolName);
}

QImage SymbolIcons::render(const QString &symbolName, const QColor &tint, QSize size)
{
    const QString path = resourceFor(symbolName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return path.endsWith(".svg"_L1) ? renderVector(data, tint, size)
                                    : renderBitmap(data, tint, size);
}

void SymbolIcons::install(QQmlEngine &engine)
{
    // Installing twice keeps the first provider; the engine takes ownership of the one it adds.
    if (!engine.imageProvider(u"symbol"_s))
        engine.addImageProvider(u"symbol"_s, new SymbolImageProvider);
}

SymbolImageProvider::SymbolImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage SymbolImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype query = id.indexOf(u'?');
    const QString name = query < 0 ? id : id.left(query);
    // For "checkmark?#ff0000" the name is "checkmark" and the tint #ff0000; an unparseable colour
    // falls back to black, as does an id without a question mark.
    const QColor tint(query < 0 ? u"#000000"_s : id.mid(query + 1));
    QImage image =
        SymbolIcons::render(name, tint.isValid() ? tint : QColor(Qt::black), requestedSize);
    // Reports the real size, which for an empty request is the SVG's own size.
    if (size)
        *size = image.size();
    return image;
}
