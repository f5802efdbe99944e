#pragma once

#include "core/CatalogueRecords.h"
#include "core/Theme.h"

#include <QList>
#include <QString>

// What the tray offers beside the status: which nodes it lists for a one-click connection and
// how each of their rows is marked.
namespace MenuBarRules {

// The mark at the trailing end of a quick-connect row.
enum class Mark { none, connected, pending, bolt };

constexpr qsizetype quickConnectLimit = 5;

// The model's filtered nodes in their order, at most the first five.
QList<Node> quickConnectNodes(const QList<Node> &filteredNodes);

// The active row shows the connection's state whether hovered or not; another row shows the
// bolt only under the pointer.
Mark trailingMark(bool isActive, bool connected, bool hovering);
// The symbol name, empty for no mark.
QString markSymbol(Mark mark);
Theme::Colour markColour(Mark mark);
qreal markSize(Mark mark);
bool isHighlighted(bool isActive, bool hovering);

// A node's item in the tray's context menu: its flag and location line, as written.
QString menuTitle(const Node &node);

} // namespace MenuBarRules
