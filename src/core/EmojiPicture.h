#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>

// A line of colour emoji (a flag) drawn into an image just as a Text of the same font draws it, so
// a view can show it without laying it out on its own thread: each glyph of a colour emoji font
// is a PNG image that Qt decodes again for every metric and every drawing.
struct EmojiPicture {
    // What the Text draws, in device pixels; null when it draws nothing.
    QImage image;
    // The Text's implicit size, in points.
    QSizeF textSize;
    // Where the image's top left lies from the Text's top left, in points, so that the image
    // covers the pixels the Text's glyphs would wherever the item stands.
    QPointF offset;

    // How a window's scene graph puts a Text's colour glyphs on its pixels.
    enum class Placement {
        // Drawn in memory: each glyph's image lands at the floor of its pen's x and at its
        // rounded baseline, clipped to the glyphs' bounds aligned out to whole pixels.
        raster,
        // Drawn on a GPU: each glyph's image lands at its rounded corner, whole.
        gpu,
    };

    // Lays the text out and draws it at `ratio` device pixels a point, with a font engine of the
    // calling thread: any thread may call it.
    static EmojiPicture draw(const QString &text, const QString &family, int pixelSize, qreal ratio,
                             Placement placement);
};
