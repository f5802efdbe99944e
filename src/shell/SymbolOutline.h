#pragma once

#include <QPainterPath>
#include <QString>

// A symbol of the icon table as one fillable outline, so a view can paint it with a gradient:
// every stroke of the symbol's drawing is widened by its pen into an area.
namespace SymbolOutline {

// The outline at `size` x `size` points; empty for a name the table does not hold. Each
// symbol's outline is kept once drawn, for every thread.
QPainterPath path(const QString &symbolName, qreal size);
// Draws the symbol's outline ahead, on a worker, for the views that show it later.
void prepare(const QString &symbolName);

} // namespace SymbolOutline
