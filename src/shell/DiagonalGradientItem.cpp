#include "DiagonalGradientItem.h"

#include <QLinearGradient>
#include <QPainter>

DiagonalGradientItem::DiagonalGradientItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DiagonalGradientItem::setStartColor(const QColor &color)
{
    change(m_startColor, color);
}

void DiagonalGradientItem::setEndColor(const QColor &color)
{
    change(m_endColor, color);
}

void DiagonalGradientItem::paint(QPainter *painter)
{
    QLinearGradient gradient(0, 0, side(), side());
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, m_endColor);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(outline(), gradient);
}
