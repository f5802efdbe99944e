#pragma once

#include "EmojiFontItem.h"
#include "EmojiPicture.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

// A line of colour emoji, such as a flag, that takes the size and draws the pixels of a Text of
// the same font, but is drawn on a worker thread as the item is made: the colour emoji font's
// glyphs are PNG images, and a Text decodes each several times on the thread that lays the
// frame out. Set `family` and `pixelSize` as a Text's `font.family` and `font.pixelSize`.
class EmojiText : public EmojiFontItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit EmojiText(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

signals:
    void textChanged();

protected:
    // Orders the picture of what the item now shows; it is taken when the frame is laid out.
    void order() override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    void show(const EmojiPicture &picture);

    QString m_text;
    std::shared_ptr<EmojiPictures::Order> m_order;
    EmojiPicture m_picture;
    bool m_newPicture = false;
};
