#pragma once

#include "EmojiPictures.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// An item that orders pictures of colour emoji in one font, as a Text with that `font.family`
// and `font.pixelSize` draws them: it orders again whenever the font, the window or the window's
// pixel ratio changes.
class EmojiFontItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)

public:
    explicit EmojiFontItem(QQuickItem *parent = nullptr);

    QString family() const { return m_family; }
    void setFamily(const QString &family);
    int pixelSize() const { return m_pixelSize; }
    void setPixelSize(int pixelSize);

signals:
    void familyChanged();
    void pixelSizeChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

    // Orders the pictures the item now needs.
    virtual void order() = 0;
    // Complete and in a window: where pictures are placed is known.
    bool canOrder() const { return isComponentComplete() && window(); }
    // The key of the picture of `text` in this font and window; only where canOrder().
    EmojiPictures::Key keyOf(const QString &text) const;

private:
    QString m_family;
    int m_pixelSize = 12;
};
