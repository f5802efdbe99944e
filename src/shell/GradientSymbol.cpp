#include "GradientSymbol.h"

#include "SymbolOutline.h"

#include <QLinearGradient>
#include <QPainter>

GradientSymbol::GradientSymbol(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template<typename T> bool GradientSymbol::change(T &field, const T &value)
{
    if (value == field)
        return false;
    field = value;
    emit changed();
    update();
    return true;
}

void GradientSymbol::setName(const QString &name)
{
    if (change(m_name, name))
        reshape();
}

void GradientSymbol::setSize(qreal size)
{
    if (change(m_size, size))
        reshape();
}

void GradientSymbol::setStartColor(const QColor &color)
{
    change(m_startColor, color);
}

void GradientSymbol::setEndColor(const QColor &color)
{
    change(m_endColor, color);
}

void GradientSymbol::reshape()
{
    m_outline = SymbolOutline::path(m_name, m_size);
    setImplicitSize(m_size, m_size);
}

void GradientSymbol::paint(QPainter *painter)
{
    QLinearGradient gradient(0, 0, m_size, m_size);
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, m_endColor);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(m_outline, gradient);
}
