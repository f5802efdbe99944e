#pragma once

#include "connection/VPNManager.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSizeF>

// The tray's icon: the "LogoMark" image as a one-colour template, made once per process, and
// tinted by the displayed status. The desktop's panel may be light or dark and the program
// cannot always tell which, so the glyph carries a thin dark edge that keeps a light glyph
// readable on a light panel and a dark-looking one on a dark panel.
namespace MenuBarLabel {

// Pixels per point of the template, enough for the largest icon a tray asks for.
constexpr qreal pixelsPerPoint = 4;
// The side of the box the icon fills in the tray slot, in points; a larger slot centres it.
constexpr qreal boxSide = 16;
// The width of the dark edge around the glyph, in points.
constexpr qreal edgeWidth = 1;

// The logo's size in points fitted into a 16 × 16 box with its aspect ratio kept, each side at
// least 1; a logo without a size keeps its own, at least 1 by 1.
QSizeF targetSize(QSizeF logoSize);
// The logo's coverage at its target size; an empty image when the resource is missing.
const QImage &templateImage();
// Fixed colours while connected and while a connection changes; otherwise a light glyph. All
// the same in light and dark.
QColor tint(VPNManager::Status status);
// The colour of the edge around the glyph.
QColor edgeColour();
// The template painted in the status's tint over its edge, the whole inside the target size.
QImage image(VPNManager::Status status);
// The image as an icon that a tray draws at its own size, centred in a larger slot.
QIcon icon(VPNManager::Status status);

} // namespace MenuBarLabel
