#include "MenuBarLabel.h"

#include "core/SymbolIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

QImage makeTemplate()
{
    const QImage logo = SymbolIcons::render(QStringLiteral("LogoMark"), Qt::black, QSize());
    if (logo.isNull())
        return {};
    const QSizeF points = MenuBarLabel::targetSize(logo.size());
    const QSize pixels = (points * MenuBarLabel::pixelsPerPoint).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(), pixels), logo);
    painter.end();
    image.setDevicePixelRatio(MenuBarLabel::pixelsPerPoint);
    return image;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The glyph with every enclosed area filled: what the pointer or the eye sees as the logo's
// shape. A pixel is outside when a path of mostly transparent pixels joins it to the border.
QImage silhouette(const QImage &glyph)
{
    QImage shape = glyph.convertToFormat(QImage::Format_ARGB32);
    const int width = shape.width();
    const int height = shape.height();
    std::vector<bool> outside(std::size_t(width) * std::size_t(height), false);
    std::vector<QPoint> pending;
    const auto visit = [&](int x, int y) {
        const std::size_t index = std::size_t(y) * std::size_t(width) + std::size_t(x);
        if (x < 0 || y < 0 || x >= width || y >= height || outside[index] ||
            qAlpha(shape.pixel(x, y)) >= 128)
            return;
        outside[index] = true;
        pending.emplace_back(x, y);
    };
    for (int x = 0; x < width; ++x) {
        visit(x, 0);
        visit(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        visit(0, y);
        visit(width - 1, y);
    }
    while (!pending.empty()) {
        const QPoint point = pending.back();
        pending.pop_back();
        visit(point.x() + 1, point.y());
        visit(point.x() - 1, point.y());
        visit(point.x(), point.y() + 1);
        visit(point.x(), point.y() - 1);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!outside[std::size_t(y) * std::size_t(width) + std::size_t(x)])
                shape.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    }
    shape.setDevicePixelRatio(glyph.devicePixelRatio());
    return shape;
}

// Where the template goes so that its ink, grown by the edge, fits the canvas at its centre.
QRectF glyphPlacement(const QImage &glyph, qreal edge)
{
    const QRect ink = inkBounds(glyph);
    if (ink.isEmpty())
        return QRectF(QPointF(), glyph.size());
    const qreal scale = std::min({1.0, (glyph.width() - 2 * edge) / ink.width(),
                                  (glyph.height() - 2 * edge) / ink.height()});
    const QPointF centre = QRectF(QPointF(), glyph.size()).center();
    const QPointF inkCentre = QRectF(ink).center() * scale;
    return {centre - inkCentre, QSizeF(glyph.size()) * scale};
}

// The glyph's coverage filled with one colour; drawn once, or around a ring of offsets to grow
// it by `spread` pixels in every direction.
QImage coverage(const QImage &glyph, const QRectF &placement, const QColor &colour, qreal spread)
{
    QImage layer(glyph.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (spread <= 0) {
        painter.drawImage(placement, glyph);
    } else {
        constexpr int steps = 24;
        for (const qreal radius : {spread / 2, spread}) {
            for (int step = 0; step < steps; ++step) {
                const qreal angle = 2 * std::numbers::pi * step / steps;
                painter.drawImage(
                    placement.translated(radius * std::cos(angle), radius * std::sin(angle)),
                    glyph);
            }
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(layer.rect(), colour);
    return layer;
}

// A rectangle of `size` at the centre of `area`.
QRectF centred(const QSizeF &size, const QRectF &area)
{
    return {area.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

// Draws the status image at its own size of points, never larger, at the centre of the slot
// the tray gives it; a pixmap asked for by size is filled by the image.
class LabelIconEngine final : public QIconEngine {
public:
    explicit LabelIconEngine(QImage image)
        : m_image(std::move(image))
    {
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return box(QRectF(QPointF(), size)).size().toSize();
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(box(rect), m_image);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(centred(QSizeF(m_image.size()).scaled(canvas.size(), Qt::KeepAspectRatio),
                                  canvas.rect()),
                          m_image);
        painter.end();
        return QPixmap::fromImage(canvas);
    }

    QIconEngine *clone() const override { return new LabelIconEngine(m_image); }
    QString key() const override { return QStringLiteral("MenuBarLabel"); }

private:
    QRectF box(const QRectF &slot) const
    {
        const QSizeF own = m_image.deviceIndependentSize();
        const bool fits = own.width() <= slot.width() && own.height() <= slot.height();
        return centred(fits ? own : own.scaled(slot.size(), Qt::KeepAspectRatio), slot);
    }

    QImage m_image;
};

QColor plateColour()
{
    return QColor(20, 20, 22, 230);
}

// What every status's image shares: where the glyph goes, and the plate under it.
struct Backing {
    QRectF placement;
    QImage plate;
};

Backing makeBacking()
{
    const QImage &glyph = MenuBarLabel::templateImage();
    if (glyph.isNull())
        return {};
    const qreal edge = MenuBarLabel::edgeWidth * MenuBarLabel::pixelsPerPoint;
    const QRectF placement = glyphPlacement(glyph, edge);
    return {placement, coverage(silhouette(glyph), placement, plateColour(), edge)};
}

// Drawn once per process: growing the plate by its edge is most of an icon's work.
const Backing &backing()
{
    static const Backing shared = makeBacking();
    return shared;
}

// The glyph in the status's tint on its plate.
QImage statusImage(VPNManager::Status status)
{
    const Backing &shared = backing();
    if (shared.plate.isNull())
        return {};
    QImage result = shared.plate;
    QPainter painter(&result);
    painter.drawImage(
        0, 0,
        coverage(MenuBarLabel::templateImage(), shared.placement, MenuBarLabel::tint(status), 0));
    painter.end();
    result.setDevicePixelRatio(MenuBarLabel::pixelsPerPoint);
    return result;
}

} // namespace

namespace MenuBarLabel {

QSizeF targetSize(QSizeF logoSize)
{
    const qreal w = logoSize.width();
    const qreal h = logoSize.height();
    if (w > 0 && h > 0) {
        const qreal scale = std::min(boxSide / h, boxSide / w);
        return {std::max(w * scale, 1.0), std::max(h * scale, 1.0)};
    }
    return {std::max(w, 1.0), std::max(h, 1.0)};
}

const QImage &templateImage()
{
    static const QImage image = makeTemplate();
    return image;
}

QColor tint(VPNManager::Status status)
{
    switch (status) {
    case VPNManager::Status::connected:
        return QColor(48, 209, 88);
    case VPNManager::Status::connecting:
    case VPNManager::Status::disconnecting:
        return QColor(229, 9, 20);
    case VPNManager::Status::disconnected:
    case VPNManager::Status::invalid:
        break;
    }
    return QColor(250, 250, 250);
}

void prepare()
{
    backing();
}

QIcon icon(VPNManager::Status status)
{
    QImage drawn = statusImage(status);
    if (drawn.isNull())
        return {};
    return QIcon(new LabelIconEngine(std::move(drawn)));
}

} // namespace MenuBarLabel
