#pragma once

#include "KeptPicture.h"

#include <QColor>
#include <QPainterPath>
#include <QtQml/qqmlregistration.h>

// A shape filled with a linear gradient from the top-leading to the bottom-trailing corner of its
// square.
class DiagonalGradientItem : public KeptPicture {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY changed)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY changed)

public:
    explicit DiagonalGradientItem(QQuickItem *parent = nullptr);

    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor &color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor &color);

signals:
    void changed();

protected:
    void paintPicture(QPainter *painter) final;
    QByteArray look() const final;

    // The side of the square and the shape in it.
    virtual qreal side() const = 0;
    virtual QPainterPath outline() const = 0;

    // Sets `field`, and repaints when that changed it.
    template<typename T> bool change(T &field, const T &value)
    {
        if (value == field)
            return false;
        field = value;
        emit changed();
        update();
        return true;
    }

private:
    QColor m_startColor = Qt::black;
    QColor m_endColor = Qt::black;
};
