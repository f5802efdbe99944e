/*
 * Paints the subclass's outline with a gradient running from its square's top-left corner to its
 * bottom-right corner. It also serializes the two colours, the side and the outline into a byte
 * string describing the current look.
 */
#include "DiagonalGradientItem.h"

#include <QDataStream>
#include <QIODevice>
#include <QLinearGradient>
#include <QPainter>

DiagonalGradientItem::DiagonalGradientItem(QQuickItem *parent)
    : KeptPicture(parent)
{
}

void DiagonalGradientItem::setStartColor(const QColor &color)
{
    change(m_startColor, color);
}

void DiagonalGradientItem::setEndColor(const QColor &color)
{
    change(m_endColor, color);
}

QByteArray DiagonalGradientItem::look() const
{
    QByteArray look;
    QDataStream stream(&look, QIODevice::WriteOnly);
    // Every input to paintPicture goes in here, so equal strings paint the same picture.
    stream << m_startColor << m_endColor << side() << outline();
    return look;
}

void DiagonalGradientItem::paintPicture(QPainter *painter)
{
    QLinearGradient gradient(0, 0, side(), side());
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, m_endColor);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(outline(), gradient);
}
