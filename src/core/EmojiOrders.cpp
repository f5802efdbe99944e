#include "EmojiOrders.h"

#include <QQmlEngine>

EmojiOrders::EmojiOrders(QQuickItem *parent)
    : EmojiFontItem(parent)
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

// Pictures already ordered are not ordered again, so a text that stays costs nothing.
void EmojiOrders::order()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!canOrder() || !engine)
        return;
    EmojiPictures &pictures = EmojiPictures::of(*engine);
    for (const QString &text : std::as_const(m_texts))
        pictures.order(keyOf(text));
}
