/*
 * Paints a blurred disc or ring as a radial gradient. Its stops come from BlurProfile's positions
 * and alphas, each alpha scaled by the colour's own alpha. The radius and blur setters go through
 * reshape, which sets the implicit size to the profile's full diameter and repaints, while the
 * colour setter only repaints. look packs every input that changes the picture into bytes for
 * KeptPicture.
 */
#include "SoftCircle.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QRadialGradient>

SoftCircle::SoftCircle(QQuickItem *parent)
    : KeptPicture(parent)
{
}

void SoftCircle::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit changed();
    update();
}

void SoftCircle::setInnerRadius(qreal radius)
{
    if (radius == m_profile.innerRadius())
        return;
    m_profile.setInnerRadius(radius);
    reshape();
}

void SoftCircle::setOuterRadius(qreal radius)
{
    if (radius == m_profile.outerRadius())
        return;
    m_profile.setOuterRadius(radius);
    reshape();
}

void SoftCircle::setBlur(qreal blur)
{
    if (blur == m_profile.blur())
        return;
    m_profile.setBlur(blur);
    reshape();
}

void SoftCircle::reshape()
{
    // Twice the extent: an extent of 12 gives a 24 × 24 item.
    setImplicitSize(2 * m_profile.extent(), 2 * m_profile.extent());
    emit changed();
    update();
}

QByteArray SoftCircle::look() const
{
    QByteArray look;
    QDataStream stream(&look, QIODevice::WriteOnly);
    stream << m_color << m_profile.innerRadius() << m_profile.outerRadius() << m_profile.blur();
    return look;
}

void SoftCircle::paintPicture(QPainter *painter)
{
    const qreal extent = m_profile.extent();
    // A zero or negative extent draws nothing, and the item is empty.
    if (extent <= 0)
        return;
    // Centred on the item's actual size, which may differ from its implicit size.
    const QPointF centre(width() / 2, height() / 2);
    QRadialGradient gradient(centre, extent);
    const QList<qreal> positions = m_profile.positions();
    const QList<qreal> alphas = m_profile.alphas();
    for (qsizetype i = 0; i < positions.size(); ++i) {
        QColor stop = m_color;
        // A colour alpha of 0.5 and a profile alpha of 0.4 give a stop alpha of 0.2.
        stop.setAlphaF(static_cast<float>(m_color.alphaF() * alphas.at(i)));
        gradient.setColorAt(positions.at(i), stop);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(centre, extent, extent);
}
