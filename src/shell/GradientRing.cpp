/*
 * Builds a ring as two concentric circles filled even-odd, so only the band between them is
 * painted.
 */
#include "GradientRing.h"

#include <algorithm>

void GradientRing::setDiameter(qreal diameter)
{
    change(m_diameter, diameter);
    setImplicitSize(diameter, diameter);
}

void GradientRing::setLineWidth(qreal width)
{
    change(m_lineWidth, width);
}

QPainterPath GradientRing::outline() const
{
    QPainterPath ring;
    const qreal radius = m_diameter / 2;
    if (radius <= 0)
        return ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(radius, radius), radius, radius);
    // A line width at or above the radius makes the inner circle zero, which fills the whole disc.
    const qreal inner = std::max(qreal(0), radius - m_lineWidth);
    ring.addEllipse(QPointF(radius, radius), inner, inner);
    return ring;
}
