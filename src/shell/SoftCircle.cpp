#include "SoftCircle.h"

#include "BlurProfile.h"

#include <QPainter>
#include <QRadialGradient>

SoftCircle::SoftCircle(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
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
    if (radius == m_innerRadius)
        return;
    m_innerRadius = radius;
    reshape();
}

void SoftCircle::setOuterRadius(qreal radius)
{
    if (radius == m_outerRadius)
        return;
    m_outerRadius = radius;
    reshape();
}

void SoftCircle::setBlur(qreal blur)
{
    if (blur == m_blur)
        return;
    m_blur = blur;
    reshape();
}

void SoftCircle::reshape()
{
    BlurProfile profile;
    profile.setInnerRadius(m_innerRadius);
    profile.setOuterRadius(m_outerRadius);
    profile.setBlur(m_blur);
    setImplicitSize(2 * profile.extent(), 2 * profile.extent());
    emit changed();
    update();
}

void SoftCircle::paint(QPainter *painter)
{
    BlurProfile profile;
    profile.setInnerRadius(m_innerRadius);
    profile.setOuterRadius(m_outerRadius);
    profile.setBlur(m_blur);
    const qreal extent = profile.extent();
    if (extent <= 0)
        return;
    const QPointF centre(width() / 2, height() / 2);
    QRadialGradient gradient(centre, extent);
    const QList<qreal> positions = profile.positions();
    const QList<qreal> alphas = profile.alphas();
    for (qsizetype i = 0; i < positions.size(); ++i) {
        QColor stop = m_color;
        stop.setAlphaF(static_cast<float>(m_color.alphaF() * alphas.at(i)));
        gradient.setColorAt(positions.at(i), stop);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(centre, extent, extent);
}
