#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Orders the pictures of emoji that EmojiTexts of the same family and size are about to show,
// before they are made: the worker draws them while the view is still making its items. Shows
// nothing.
class EmojiOrders : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList texts READ texts WRITE setTexts NOTIFY textsChanged)
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)

public:
    explicit EmojiOrders(QQuickItem *parent = nullptr);

    const QStringList &texts() const { return m_texts; }
    void setTexts(const QStringList &texts);
    QString family() const { return m_family; }
    void setFamily(const QString &family);
    int pixelSize() const { return m_pixelSize; }
    void setPixelSize(int pixelSize);

signals:
    void textsChanged();
    void familyChanged();
    void pixelSizeChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void order();

    QStringList m_texts;
    QString m_family;
    int m_pixelSize = 12;
};
