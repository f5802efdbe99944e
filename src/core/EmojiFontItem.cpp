/*
 * Holds the font family and pixel size for emoji pictures. It asks the subclass to order again
 * through order() when the component completes and whenever the font, the scene or the pixel ratio
 * changes.
 */
#include "EmojiFontItem.h"

#include <QQuickWindow>

EmojiFontItem::EmojiFontItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void EmojiFontItem::setFamily(const QString &family)
{
    // An equal value returns early, so rebinding the same font orders nothing.
    if (family == m_family)
        return;
    m_family = family;
    emit familyChanged();
    order();
}

void EmojiFontItem::setPixelSize(int pixelSize)
{
    if (pixelSize == m_pixelSize)
        return;
    m_pixelSize = pixelSize;
    emit pixelSizeChanged();
    order();
}

void EmojiFontItem::componentComplete()
{
    // The base runs first, so isComponentComplete() is true by the time order() checks canOrder().
    QQuickItem::componentComplete();
    order();
}

void EmojiFontItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        order();
}

EmojiPictures::Key EmojiFontItem::keyOf(const QString &text) const
{
    // This dereferences window(), so it relies on canOrder() holding.
    return EmojiPictures::keyIn(*window(), text, m_family, m_pixelSize);
}
