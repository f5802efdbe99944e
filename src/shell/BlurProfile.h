#pragma once

#include <QList>
#include <QObject>

// The look of a blurred filled circle or ring, as the stops of a radial gradient: how much of
// the shape's colour covers each distance from the centre once it is blurred. A blur radius r is
// taken as a Gaussian of deviation r / 2, so the shape fades over about r on either side of an
// edge; the gradient reaches out to three deviations past the outer edge.
class BlurProfile : public QObject {
    Q_OBJECT
    // Zero for a filled circle.
    Q_PROPERTY(qreal innerRadius READ innerRadius WRITE setInnerRadius NOTIFY changed)
    Q_PROPERTY(qreal outerRadius READ outerRadius WRITE setOuterRadius NOTIFY changed)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)
    // Where the gradient ends, from the centre.
    Q_PROPERTY(qreal extent READ extent NOTIFY changed)
    // stopCount positions from 0 to 1 of the extent, rising, and the coverage at each.
    Q_PROPERTY(QList<qreal> positions READ positions NOTIFY changed)
    Q_PROPERTY(QList<qreal> alphas READ alphas NOTIFY changed)

public:
    static constexpr int stopCount = 8;

    explicit BlurProfile(QObject *parent = nullptr);

    // Coverage from 0 to 1 at distance r from the centre.
    static qreal coverage(qreal r, qreal innerRadius, qreal outerRadius, qreal blur);

    qreal innerRadius() const { return m_innerRadius; }
    void setInnerRadius(qreal radius);
    qreal outerRadius() const { return m_outerRadius; }
    void setOuterRadius(qreal radius);
    qreal blur() const { return m_blur; }
    void setBlur(qreal blur);

    qreal extent() const;
    QList<qreal> positions() const;
    QList<qreal> alphas() const;

signals:
    void changed();

private:
    // The distances the stops sample, rising, from the centre out to the extent.
    QList<qreal> samples() const;
    qreal deviation() const;
    void update(qreal &field, qreal value);

    qreal m_innerRadius = 0;
    qreal m_outerRadius = 0;
    qreal m_blur = 0;
};
