#pragma once

#include "EmojiFontItem.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Orders the pictures of emoji that EmojiTexts of the same family and size are about to show,
// before they are made: the worker draws them while the view is still making its items. Shows
// nothing.
class EmojiOrders : public EmojiFontItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList texts READ texts WRITE setTexts NOTIFY textsChanged)

public:
    explicit EmojiOrders(QQuickItem *parent = nullptr);

    const QStringList &texts() const { return m_texts; }
    void setTexts(const QStringList &texts);

signals:
    void textsChanged();

protected:
    void order() override;

private:
    QStringList m_texts;
};
