#pragma once

#include "EmojiPicture.h"
#include "EmojiPictures.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

// A line of colour emoji, such as a flag, that takes the size and draws the pixels of a Text of
// the same font, but is drawn on a worker thread as the item is made: the colour emoji font's
// glyphs are PNG images, and a Text decodes each several times on the thread that lays the
// frame out. Set `family` and `pixelSize` as a Text's `font.family` and `font.pixelSize`.
class EmojiText : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)

public:
    explicit EmojiText(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString family() const { return m_family; }
    void setFamily(const QString &family);
    int pixelSize() const { return m_pixelSize; }
    void setPixelSize(int pixelSize);

signals:
    void textChanged();
    void familyChanged();
    void pixelSizeChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    // Orders the picture of what the item now shows; it is taken when the frame is laid out.
    void order();
    void show(const EmojiPicture &picture);

    QString m_text;
    QString m_family;
    int m_pixelSize = 12;
    std::shared_ptr<EmojiPictures::Order> m_order;
    EmojiPicture m_picture;
    bool m_newPicture = false;
};
