#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A circle's outline of `lineWidth` lying inside its edge, painted with a linear gradient from
// the top-leading to the bottom-trailing corner. Painted once and kept, like SoftCircle.
class GradientRing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal diameter READ diameter WRITE setDiameter NOTIFY changed)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY changed)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY changed)

public:
    explicit GradientRing(QQuickItem *parent = nullptr);

    qreal diameter() const { return m_diameter; }
    void setDiameter(qreal diameter);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor &color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    template<typename T> void change(T &field, const T &value);

    qreal m_diameter = 0;
    qreal m_lineWidth = 1;
    QColor m_startColor = Qt::black;
    QColor m_endColor = Qt::black;
};
