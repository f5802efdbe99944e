#include "KeptPicture.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>

namespace {

// The shared pictures; the render threads of several windows may paint at once.
struct SharedPictures {
    // Far more than the looks the program shares; past it a picture is painted, not kept.
    static constexpr qsizetype limit = 64;

    QMutex mutex;
    QHash<QByteArray, QImage> pictures;
};

SharedPictures &sharedPictures()
{
    static SharedPictures shared;
    return shared;
}

// A copy gives the very pixels of painting in place only on a whole picture of a transparent
// ground, painted over as a whole and at full opacity.
bool paintsWholePicture(const QPainter &painter, const QColor &fill)
{
    return fill.alpha() == 0 && !painter.hasClipping() && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.device();
}

} // namespace

KeptPicture::KeptPicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void KeptPicture::setShared(bool shared)
{
    if (shared == m_shared)
        return;
    m_shared = shared;
    emit sharedChanged();
    update();
}

void KeptPicture::paint(QPainter *painter)
{
    if (!m_shared || !paintsWholePicture(*painter, fillColor())) {
        paintPicture(painter);
        return;
    }
    const QByteArray key = sharingKey(*painter);
    SharedPictures &shared = sharedPictures();
    QImage picture;
    {
        const QMutexLocker lock(&shared.mutex);
        picture = shared.pictures.value(key);
        if (picture.isNull()) {
            picture = paintAlone(*painter);
            if (shared.pictures.size() < SharedPictures::limit)
                shared.pictures.insert(key, picture);
        }
    }
    painter->save();
    painter->resetTransform();
    painter->drawImage(QPointF(), picture);
    painter->restore();
}

int KeptPicture::sharedPictureCount()
{
    SharedPictures &shared = sharedPictures();
    const QMutexLocker lock(&shared.mutex);
    return int(shared.pictures.size());
}

QByteArray KeptPicture::sharingKey(const QPainter &painter) const
{
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    const QPaintDevice &device = *painter.device();
    stream << QByteArray(metaObject()->className()) << look() << size() << device.width()
           << device.height() << device.devicePixelRatio() << painter.transform()
           << int(painter.renderHints());
    return key;
}

// The picture as painting in place gives it, on a transparent image of the device's size.
QImage KeptPicture::paintAlone(const QPainter &painter)
{
    const QPaintDevice &device = *painter.device();
    QImage picture(device.width(), device.height(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(device.devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter alone(&picture);
    alone.setRenderHints(painter.renderHints());
    alone.setTransform(painter.transform());
    paintPicture(&alone);
    return picture;
}
