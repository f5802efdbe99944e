#pragma once

#include <QList>

// The look of a blurred filled circle or ring, as the stops of a radial gradient: how much of
// the shape's colour covers each distance from the centre once it is blurred. A blur radius r is
// taken as a Gaussian of deviation r / 2, so the shape fades over about r on either side of an
// edge; the gradient reaches out to three deviations past the outer edge.
class BlurProfile {
public:
    static constexpr int stopCount = 8;

    // Coverage from 0 to 1 at distance r from the centre.
    static qreal coverage(qreal r, qreal innerRadius, qreal outerRadius, qreal blur);

    // Zero for a filled circle.
    qreal innerRadius() const { return m_innerRadius; }
    void setInnerRadius(qreal radius);
    qreal outerRadius() const { return m_outerRadius; }
    void setOuterRadius(qreal radius);
    qreal blur() const { return m_blur; }
    void setBlur(qreal blur);

    // Where the gradient ends, from the centre.
    qreal extent() const;
    // stopCount positions from 0 to 1 of the extent, rising, and the coverage at each.
    QList<qreal> positions() const;
    QList<qreal> alphas() const;

private:
    // The distances the stops sample, rising, from the centre out to the extent.
    QList<qreal> samples() const;
    qreal deviation() const;

    qreal m_innerRadius = 0;
    qreal m_outerRadius = 0;
    qreal m_blur = 0;
};
