// Badges shown in many rows paint their pictures once and copy them: a copy must give the very
// pixels of painting in place, at every screen scale.
#include "shell/GradientRing.h"
#include "shell/SoftCircle.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The item's picture as the scene graph paints it: a transparent image of the item's size in
// device pixels, scaled to it.
QImage painted(KeptPicture &item, qreal scale)
{
    // Rounding the scaled size up keeps a fractional result covering the whole item: an item 15
    // wide at scale 1.5 needs 22.5 columns and gets 23.
    QImage device(int(std::ceil(item.width() * scale)), int(std::ceil(item.height() * scale)),
                  QImage::Format_ARGB32_Premultiplied);
    device.fill(Qt::transparent);
    QPainter painter(&device);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // The painter scales by the image's size over the item's, not by the scale itself, so the item
    // fills every rounded pixel: 23 over 15 gives about 1.533 rather than 1.5.
    painter.scale(device.width() / item.width(), device.height() / item.height());
    item.paint(&painter);
    return device;
}

std::unique_ptr<KeptPicture> shadow()
{
    auto circle = std::make_unique<SoftCircle>();
    circle->setColor(QColor::fromRgbF(0, 0, 0, 0.28f));
    circle->setOuterRadius(7.5);
    circle->setBlur(3);
    // The item takes its implicit size, so its picture covers whatever the radius and blur make.
    circle->setSize(QSizeF(circle->implicitWidth(), circle->implicitHeight()));
    return circle;
}

std::unique_ptr<KeptPicture> ring()
{
    auto ring = std::make_unique<GradientRing>();
    ring->setDiameter(34);
    ring->setStartColor(QColor::fromRgbF(1, 1, 1, 0.45f));
    ring->setEndColor(QColor::fromRgbF(1, 1, 1, 0.06f));
    ring->setSize(QSizeF(ring->implicitWidth(), ring->implicitHeight()));
    return ring;
}

} // namespace

TEST(KeptPictureSharing, ACopyOfASharedPictureHasThePixelsOfPaintingInPlace)
{
    const struct {
        const char *name;
        std::function<std::unique_ptr<KeptPicture>()> make;
    } items[] = {{"shadow", shadow}, {"ring", ring}};
    for (const auto &item : items) {
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << item.name << " at " << scale);
            // This item is never shared, so its painting is the in-place reference that each
            // shared copy must match pixel for pixel.
            const std::unique_ptr<KeptPicture> alone = item.make();
            const QImage inPlace = painted(*alone, scale);
            const std::unique_ptr<KeptPicture> first = item.make();
            const std::unique_ptr<KeptPicture> second = item.make();
            first->setShared(true);
            second->setShared(true);
            // The count is taken after both items are shared but before either paints, so the
            // check below sees only what these two paintings keep.
            const int kept = KeptPicture::sharedPictureCount();
            EXPECT_EQ(painted(*first, scale), inPlace);
            EXPECT_EQ(painted(*second, scale), inPlace);
            // The second item copied the first one's picture.
            EXPECT_EQ(KeptPicture::sharedPictureCount(), kept + 1);
        }
    }
}

TEST(KeptPictureSharing, ItemsThatLookApartShareNoPicture)
{
    const std::unique_ptr<KeptPicture> dark = shadow();
    const std::unique_ptr<KeptPicture> light = shadow();
    // This shadow differs from the other only in its colour's alpha; the reference below is built
    // the same way.
    static_cast<SoftCircle &>(*light).setColor(QColor::fromRgbF(0, 0, 0, 0.08f));
    dark->setShared(true);
    light->setShared(true);
    const QImage lightInPlace = [&] {
        const std::unique_ptr<KeptPicture> alone = shadow();
        static_cast<SoftCircle &>(*alone).setColor(QColor::fromRgbF(0, 0, 0, 0.08f));
        return painted(*alone, 2);
    }();
    // The dark shadow paints first so that its kept picture exists; if the light one took it, the
    // light one's pixels would differ from its reference.
    painted(*dark, 2);
    EXPECT_EQ(painted(*light, 2), lightInPlace);
}
