#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A symbol of the icon table filled with a linear gradient from the top-leading to the
// bottom-trailing corner, at `size` x `size` points. Painted once and kept, like SoftCircle.
class GradientSymbol : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY changed)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY changed)

public:
    explicit GradientSymbol(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    qreal size() const { return m_size; }
    void setSize(qreal size);
    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor &color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    template<typename T> bool change(T &field, const T &value);
    void reshape();

    QString m_name;
    qreal m_size = 0;
    QColor m_startColor = Qt::black;
    QColor m_endColor = Qt::black;
    QPainterPath m_outline;
};
