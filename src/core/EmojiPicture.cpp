#include "EmojiPicture.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace {

// Room around the glyphs, in device pixels.
constexpr int margin = 2;
// Less than the finest step of a glyph's position, 1/64 of a pixel.
constexpr qreal nudge = 1.0 / 128;

void layOut(QTextLayout &layout)
{
    QTextOption option;
    // As a Text drawn by Qt's own renderer lays its lines out.
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// Where the image's corner goes from the item's, past the glyphs' origin in the image, for the
// first glyph to land on the Text's pixels wherever the item stands. `glyph` is where its pen
// stands in the item, in device pixels. Drawn here, the glyph lands at the floor of the pen's x
// and at its rounded baseline; the image's corner lands at its rounded position in the window.
QPointF phase(QPointF glyph, EmojiPicture::Placement placement)
{
    // On a GPU the Text's glyphs land so too, from the item's rounded corner: the phase only
    // settles a tie the way the Text's corner rounds.
    if (placement == EmojiPicture::Placement::gpu)
        return {nudge, nudge};
    // Drawn in memory, the Text's glyphs land from the item's own position.
    return {glyph.x() - std::floor(glyph.x()) - 0.5 + nudge, glyph.y() - std::round(glyph.y())};
}

} // namespace

EmojiPicture EmojiPicture::draw(const QString &text, const QString &family, int pixelSize,
                                qreal ratio, Placement placement)
{
    QFont font;
    font.setFamily(family);
    font.setPixelSize(pixelSize);
    QTextLayout layout(text, font);
    layOut(layout);
    const QTextLine line = layout.lineAt(0);
    EmojiPicture picture;
    picture.textSize = QSizeF(line.naturalTextWidth(), line.height());

    const QList<QGlyphRun> runs = layout.glyphRuns();
    QRectF bounds;
    QList<QPointF> positions;
    for (const QGlyphRun &run : runs) {
        bounds |= run.boundingRect();
        positions += run.positions();
    }
    if (bounds.isEmpty() || positions.isEmpty())
        return picture;

    // The Text's origin falls on a whole pixel of the image.
    const QRectF deviceBounds(bounds.topLeft() * ratio, bounds.size() * ratio);
    const QPoint origin(margin - qFloor(deviceBounds.left()), margin - qFloor(deviceBounds.top()));
    QImage image(qCeil(deviceBounds.right()) - qFloor(deviceBounds.left()) + 2 * margin,
                 qCeil(deviceBounds.bottom()) - qFloor(deviceBounds.top()) + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // A scaled colour glyph can reach a pixel past its bounds.
        if (placement == Placement::raster)
            painter.setClipRect(deviceBounds.translated(origin).toAlignedRect());
        painter.setTransform(QTransform(ratio, 0, 0, ratio, origin.x(), origin.y()));
        for (const QGlyphRun &run : runs)
            painter.drawGlyphRun(QPointF(), run);
    }
    image.setDevicePixelRatio(ratio);
    picture.image = image;

    picture.offset = (phase(positions.constFirst() * ratio, placement) - QPointF(origin)) / ratio;
    return picture;
}
