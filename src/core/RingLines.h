#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Two lines along the inside of the item's edge, the outer one first, each drawn as one whole
// shape with smooth edges, so that round corners join their straight sides without a seam at any
// position and scale. Nothing is drawn, and no texture made, until the item first shows.
class RingLines : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)
    Q_PROPERTY(QColor outerColor READ outerColor WRITE setOuterColor NOTIFY changed)
    Q_PROPERTY(QColor innerColor READ innerColor WRITE setInnerColor NOTIFY changed)

public:
    explicit RingLines(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { assign(m_radius, radius); }
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width) { assign(m_lineWidth, width); }
    QColor outerColor() const { return m_outerColor; }
    void setOuterColor(const QColor &color) { assign(m_outerColor, color); }
    QColor innerColor() const { return m_innerColor; }
    void setInnerColor(const QColor &color) { assign(m_innerColor, color); }

    void paint(QPainter *painter) override;

signals:
    void changed();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    template<typename T> void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        emit changed();
        // Drawn again only once it has been drawn.
        if (flags() & ItemHasContents)
            update();
    }
    void drawOnceShown();

    qreal m_radius = 0;
    qreal m_lineWidth = 1;
    QColor m_outerColor;
    QColor m_innerColor;
};
