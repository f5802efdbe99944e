/*
 * Stateless rules that turn the filtered node list and a row's state into the tray's quick-connect
 * choices and the symbol, colour and size of each row's mark.
 */
#include "MenuBarRules.h"

namespace MenuBarRules {

QList<Node> quickConnectNodes(const QList<Node> &filteredNodes)
{
    // The count is clamped: three nodes come back whole, and eight give their first five.
    return filteredNodes.first(std::min(filteredNodes.size(), quickConnectLimit));
}

Mark trailingMark(bool isActive, bool connected, bool hovering)
{
    // A hovered active row still shows its state: active, not connected and hovered gives pending.
    if (isActive)
        return connected ? Mark::connected : Mark::pending;
    return hovering ? Mark::bolt : Mark::none;
}

QString markSymbol(Mark mark)
{
    switch (mark) {
    case Mark::connected:
        return QStringLiteral("checkmark.circle.fill");
    case Mark::pending:
        return QStringLiteral("circle.dotted");
    case Mark::bolt:
        return QStringLiteral("bolt.fill");
    case Mark::none:
        break;
    }
    return {};
}

Theme::Colour markColour(Mark mark)
{
    switch (mark) {
    case Mark::connected:
        return Theme::Colour::connected;
    case Mark::pending:
        return Theme::Colour::connecting;
    case Mark::bolt:
    case Mark::none:
        break;
    }
    // The bolt and no mark both fall to the accent colour.
    return Theme::Colour::accent;
}

qreal markSize(Mark mark)
{
    return mark == Mark::bolt ? 12 : 15;
}

bool isHighlighted(bool isActive, bool hovering)
{
    return isActive || hovering;
}

QString menuTitle(const Node &node)
{
    return node.flagEmoji() + QLatin1Char(' ') + node.locationLine();
}

} // namespace MenuBarRules
