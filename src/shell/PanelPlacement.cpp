/*
 * Places the tray's panel beside the clicked tray item and keeps it inside the screen's free area.
 * itemPlace supplies the item's rectangle, falling back to a one-pixel box at the click point, and
 * pointerShowsTheItem says whether that click point can be trusted.
 */
#include "PanelPlacement.h"

#include "PlatformChoice.h"

#include <algorithm>

namespace PanelPlacement {

QPoint position(const QRect &trayItem, QSize panel, const QRect &area)
{
    if (trayItem.isEmpty())
        return {std::max(area.left(), area.right() + 1 - panel.width()), area.top()};
    const bool below = trayItem.center().y() < area.center().y();
    const int x = trayItem.center().x() - panel.width() / 2;
    // Example: an item whose top is 1000, with a gap of 4 and a panel 300 high, opens above the
    // item at y 696.
    const int y = below ? trayItem.bottom() + 1 + gap : trayItem.top() - gap - panel.height();
    // A panel larger than the area keeps its top left corner inside it.
    return {std::max(area.left(), std::min(x, area.right() + 1 - panel.width())),
            std::max(area.top(), std::min(y, area.bottom() + 1 - panel.height()))};
}

bool pointerShowsTheItem(const QString &platform, const QProcessEnvironment &environment)
{
    return platform == QLatin1String("xcb") && !PlatformChoice::isWaylandSession(environment);
}

QRect itemPlace(const QRect &trayGeometry, std::optional<QPoint> clickedAt)
{
    if (!trayGeometry.isEmpty() || !clickedAt)
        return trayGeometry;
    return {*clickedAt, QSize(1, 1)};
}

} // namespace PanelPlacement
