#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the tray's panel opens on a screen's free area: next to the tray item when the desktop
// says where that is, below it when it sits in the upper half of the area and above it
// otherwise, centred on it and kept inside the area; at the area's top right corner when the
// desktop does not say.
namespace PanelPlacement {

// Room left between the tray item and the panel.
constexpr int gap = 4;

QPoint position(const QRect &trayItem, QSize panel, const QRect &area);

} // namespace PanelPlacement
