/*
 * Rebuilds the outline and implicit size only when change reports that the name or size really
 * changed.
 */
#include "GradientSymbol.h"

#include "SymbolOutline.h"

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

void GradientSymbol::reshape()
{
    m_outline = SymbolOutline::path(m_name, m_size);
    setImplicitSize(m_size, m_size);
}
