#pragma once

#include "connection/VPNManager.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSizeF>

// The tray's icon: the "LogoMark" image as a one-colour template, made once per process, and
// tinted by the displayed status.
namespace MenuBarLabel {

// Pixels per point of the template, enough for the largest icon a tray asks for.
constexpr qreal pixelsPerPoint = 4;

// The logo's size in points fitted into a 16 × 16 box with its aspect ratio kept, each side at
// least 1; a logo without a size keeps its own, at least 1 by 1.
QSizeF targetSize(QSizeF logoSize);
// The logo's coverage at its target size; an empty image when the resource is missing.
const QImage &templateImage();
// Fixed colours while connected and while a connection changes, the same in light and dark;
// otherwise the desktop's primary label colour.
QColor tint(VPNManager::Status status, const QColor &primaryLabel);
// The template painted in the status's tint.
QIcon icon(VPNManager::Status status);

} // namespace MenuBarLabel
