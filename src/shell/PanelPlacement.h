#pragma once

#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <optional>

// Where the tray's panel opens on a screen's free area: next to the tray item when the desktop
// says where that is, below it when it sits in the upper half of the area and above it
// otherwise, centred on it and kept inside the area; at the area's top right corner when the
// desktop does not say.
namespace PanelPlacement {

// Room left between the tray item and the panel.
constexpr int gap = 4;

QPoint position(const QRect &trayItem, QSize panel, const QRect &area);

// Whether the pointer, as the program reads it when the tray item is clicked, shows where the
// item is: on an X server of an X11 session it is the pointer that clicked. Through a Wayland
// desktop's X server it moves only over X11 windows, and Wayland keeps it from programs.
bool pointerShowsTheItem(const QString &platform, const QProcessEnvironment &environment);
// Where the clicked tray item is: its own place when the tray says (a tray that speaks
// StatusNotifierItem does not), else the point the pointer clicked, when known; else an empty
// rectangle.
QRect itemPlace(const QRect &trayGeometry, std::optional<QPoint> clickedAt);

} // namespace PanelPlacement
