#include "MenuBarLabel.h"

#include "core/SymbolIcons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

namespace {

constexpr qreal boxSide = 16;

QImage makeTemplate()
{
    const QImage logo = SymbolIcons::render(QStringLiteral("LogoMark"), Qt::black, QSize());
    if (logo.isNull())
        return {};
    const QSizeF points = MenuBarLabel::targetSize(logo.size());
    const QSize pixels = (points * MenuBarLabel::pixelsPerPoint).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(), pixels), logo);
    painter.end();
    image.setDevicePixelRatio(MenuBarLabel::pixelsPerPoint);
    return image;
}

} // namespace

namespace MenuBarLabel {

QSizeF targetSize(QSizeF logoSize)
{
    const qreal w = logoSize.width();
    const qreal h = logoSize.height();
    if (w > 0 && h > 0) {
        const qreal scale = std::min(boxSide / h, boxSide / w);
        return {std::max(w * scale, 1.0), std::max(h * scale, 1.0)};
    }
    return {std::max(w, 1.0), std::max(h, 1.0)};
}

const QImage &templateImage()
{
    static const QImage image = makeTemplate();
    return image;
}

QColor tint(VPNManager::Status status, const QColor &primaryLabel)
{
    switch (status) {
    case VPNManager::Status::connected:
        return QColor(48, 209, 88);
    case VPNManager::Status::connecting:
    case VPNManager::Status::disconnecting:
        return QColor(229, 9, 20);
    case VPNManager::Status::disconnected:
    case VPNManager::Status::invalid:
        break;
    }
    return primaryLabel;
}

QIcon icon(VPNManager::Status status)
{
    QImage image = templateImage();
    if (image.isNull())
        return {};
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(),
                     tint(status, QGuiApplication::palette().color(QPalette::WindowText)));
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

} // namespace MenuBarLabel
