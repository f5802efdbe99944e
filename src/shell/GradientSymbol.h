#pragma once

#include "DiagonalGradientItem.h"

// A symbol of the icon table at `size` x `size` points, filled with the diagonal gradient.
class GradientSymbol : public DiagonalGradientItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed)

public:
    using DiagonalGradientItem::DiagonalGradientItem;

    QString name() const { return m_name; }
    void setName(const QString &name);
    qreal size() const { return m_size; }
    void setSize(qreal size);

protected:
    qreal side() const override { return m_size; }
    QPainterPath outline() const override { return m_outline; }

private:
    void reshape();

    QString m_name;
    qreal m_size = 0;
    QPainterPath m_outline;
};
