#pragma once

#include "connection/VPNManager.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSizeF>

// The tray's icon: the "LogoMark" image as a one-colour template, made once per process, and
// tinted by the displayed status. The desktop's panel may be light or dark and the program
// cannot always tell which, so the glyph lies on a dark plate of its own shape, a thin edge
// larger: a light glyph then reads on a light panel, and the plate melts into a dark one.
namespace MenuBarLabel {

// Pixels per point of the template, enough for the largest icon a tray asks for.
constexpr qreal pixelsPerPoint = 4;
// The side of the box the icon fills in the tray slot, in points; a larger slot centres it.
constexpr qreal boxSide = 16;
// How far the plate reaches beyond the glyph, in points.
constexpr qreal edgeWidth = 1;

// The logo's size in points fitted into a 16 × 16 box with its aspect ratio kept, each side at
// least 1; a logo without a size keeps its own, at least 1 by 1.
QSizeF targetSize(QSizeF logoSize);
// The logo's coverage at its target size; an empty image when the resource is missing.
const QImage &templateImage();
// Fixed colours while connected and while a connection changes; otherwise a light glyph. All
// the same in light and dark.
QColor tint(VPNManager::Status status);
// Draws what the icons of every status share, so that the first icon() takes little time. It
// may run on any thread.
void prepare();
// The template painted in the status's tint on its plate, as an icon that a tray draws at its
// own size, centred in a larger slot.
QIcon icon(VPNManager::Status status);

} // namespace MenuBarLabel
