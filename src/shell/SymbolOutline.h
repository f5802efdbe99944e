#pragma once

#include <QPainterPath>
#include <QString>

// A symbol of the icon table as one fillable outline, so a view can paint it with a gradient:
// every stroke of the symbol's drawing is widened by its pen into an area.
namespace SymbolOutline {

// The outline at `size` x `size` points; empty for a name the table does not hold. For the GUI
// thread: each symbol's outline is kept once drawn.
QPainterPath path(const QString &symbolName, qreal size);

} // namespace SymbolOutline
