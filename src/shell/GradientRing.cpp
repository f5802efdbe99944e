#include "GradientRing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

GradientRing::GradientRing(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template<typename T> void GradientRing::change(T &field, const T &value)
{
    if (value == field)
        return;
    field = value;
    emit changed();
    update();
}

void GradientRing::setDiameter(qreal diameter)
{
    change(m_diameter, diameter);
    setImplicitSize(diameter, diameter);
}

void GradientRing::setLineWidth(qreal width)
{
    change(m_lineWidth, width);
}

void GradientRing::setStartColor(const QColor &color)
{
    change(m_startColor, color);
}

void GradientRing::setEndColor(const QColor &color)
{
    change(m_endColor, color);
}

void GradientRing::paint(QPainter *painter)
{
    const qreal radius = m_diameter / 2;
    if (radius <= 0)
        return;
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(radius, radius), radius, radius);
    const qreal inner = std::max(qreal(0), radius - m_lineWidth);
    ring.addEllipse(QPointF(radius, radius), inner, inner);
    QLinearGradient gradient(0, 0, m_diameter, m_diameter);
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, m_endColor);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(ring, gradient);
}
