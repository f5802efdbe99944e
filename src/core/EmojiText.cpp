/*
 * Shows one emoji line as an image node. order() asks the engine's EmojiPictures for the picture,
 * and the polish pass takes it, waiting for or drawing it on the GUI thread if it is not ready.
 * show() stores the picture, sets the implicit size and schedules a repaint. updatePaintNode then
 * replaces the texture only when a new picture came. Without an engine, the picture is drawn at
 * once.
 */
#include "EmojiText.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>

EmojiText::EmojiText(QQuickItem *parent)
    : EmojiFontItem(parent)
{
    setFlag(ItemHasContents);
}

void EmojiText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    order();
}

void EmojiText::order()
{
    if (!canOrder())
        return;
    // Drops a pending order, so an outdated picture is never shown after the text or font changed.
    m_order.reset();
    const EmojiPictures::Key key = keyOf(m_text);
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        show(EmojiPicture::draw(key.text, key.family, key.pixelSize, key.ratio, key.placement));
        return;
    }
    m_order = EmojiPictures::of(*engine).order(key);
    // Already drawn, so it is taken now rather than in the next polish pass.
    if (m_order->isDrawn())
        updatePolish();
    else
        polish();
}

void EmojiText::updatePolish()
{
    if (!m_order)
        return;
    show(m_order->take());
    m_order.reset();
}

void EmojiText::show(const EmojiPicture &picture)
{
    m_picture = picture;
    m_newPicture = true;
    setImplicitSize(picture.textSize.width(), picture.textSize.height());
    update();
}

QSGNode *EmojiText::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    auto *image = static_cast<QSGImageNode *>(node);
    // An empty picture removes the node, and the next picture builds it afresh.
    if (m_picture.image.isNull()) {
        delete image;
        return nullptr;
    }
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
        // Nearest filtering, since the image already matches the device pixels.
        image->setFiltering(QSGTexture::Nearest);
        // A fresh node has no texture yet, so it needs the current picture even if a former node
        // showed it.
        m_newPicture = true;
    }
    if (m_newPicture) {
        image->setTexture(window()->createTextureFromImage(m_picture.image));
        image->setSourceRect(QRectF(QPointF(), m_picture.image.size()));
        image->setRect(QRectF(m_picture.offset, m_picture.image.deviceIndependentSize()));
        m_newPicture = false;
    }
    return image;
}
