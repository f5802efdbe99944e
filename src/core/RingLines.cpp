#include "RingLines.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// `rect` with round corners of `radius`, `inset` inside its edge: the corners stay concentric.
QPainterPath roundedInside(const QRectF &rect, qreal radius, qreal inset)
{
    QPainterPath path;
    const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
    if (inner.isEmpty())
        return path;
    const qreal corner = std::max<qreal>(0, radius - inset);
    path.addRoundedRect(inner, corner, corner);
    return path;
}

} // namespace

RingLines::RingLines(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // Made, with its texture, only when it first shows.
    setFlag(ItemHasContents, false);
    setAntialiasing(true);
    // One texture pixel to one screen pixel, wherever the item lies: sharp lines, never blurred.
    setSmooth(false);
}

void RingLines::paint(QPainter *painter)
{
    const QRectF edge = boundingRect();
    const qreal radius = std::clamp<qreal>(m_radius, 0, std::min(edge.width(), edge.height()) / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    // Both lines as one band in the outer colour, whose smooth edges are then kept as the inner
    // line's colour is laid over its inner half: where the lines meet no background shows through.
    QPainterPath band = roundedInside(edge, radius, 0);
    band.addPath(roundedInside(edge, radius, 2 * m_lineWidth));
    band.setFillRule(Qt::OddEvenFill);
    painter->fillPath(band, m_outerColor);
    painter->setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter->fillPath(roundedInside(edge, radius, m_lineWidth), m_innerColor);
}

void RingLines::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    if (isVisible())
        drawOnceShown();
}

void RingLines::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete())
        drawOnceShown();
}

void RingLines::drawOnceShown()
{
    if (flags() & ItemHasContents)
        return;
    setFlag(ItemHasContents);
    update();
}
