#include "EmojiOrders.h"

#include "EmojiPictures.h"

#include <QQmlEngine>
#include <QQuickWindow>

EmojiOrders::EmojiOrders(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void EmojiOrders::setTexts(const QStringList &texts)
{
    if (texts == m_texts)
        return;
    m_texts = texts;
    emit textsChanged();
    order();
}

void EmojiOrders::setFamily(const QString &family)
{
    if (family == m_family)
        return;
    m_family = family;
    emit familyChanged();
    order();
}

void EmojiOrders::setPixelSize(int pixelSize)
{
    if (pixelSize == m_pixelSize)
        return;
    m_pixelSize = pixelSize;
    emit pixelSizeChanged();
    order();
}

void EmojiOrders::componentComplete()
{
    QQuickItem::componentComplete();
    order();
}

void EmojiOrders::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        order();
}

// Pictures already ordered are not ordered again, so a text that stays costs nothing.
void EmojiOrders::order()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!isComponentComplete() || !window() || !engine)
        return;
    EmojiPictures &pictures = EmojiPictures::of(*engine);
    for (const QString &text : std::as_const(m_texts))
        pictures.order(EmojiPictures::keyIn(*window(), text, m_family, m_pixelSize));
}
