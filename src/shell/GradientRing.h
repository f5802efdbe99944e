/*
 * Declares a ring whose diameter sets both the side of the painted square and its implicit size.
 * Its line width, 1 by default, is measured inward from the outer edge. Both setters use the
 * base's single changed signal.
 */
#pragma once

#include "DiagonalGradientItem.h"

// A circle's outline of `lineWidth` lying inside its edge, filled with the diagonal gradient.
class GradientRing : public DiagonalGradientItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal diameter READ diameter WRITE setDiameter NOTIFY changed)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)

public:
    using DiagonalGradientItem::DiagonalGradientItem;

    qreal diameter() const { return m_diameter; }
    void setDiameter(qreal diameter);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);

protected:
    qreal side() const override { return m_diameter; }
    QPainterPath outline() const override;

private:
    qreal m_diameter = 0;
    qreal m_lineWidth = 1;
};
