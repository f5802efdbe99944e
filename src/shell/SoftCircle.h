#pragma once

#include "BlurProfile.h"
#include "KeptPicture.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// A blurred filled circle (innerRadius 0) or ring in one colour, centred on the item: glows and
// shadows, as a radial gradient along the blur's profile instead of a live blur.
class SoftCircle : public KeptPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal innerRadius READ innerRadius WRITE setInnerRadius NOTIFY changed)
    Q_PROPERTY(qreal outerRadius READ outerRadius WRITE setOuterRadius NOTIFY changed)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)

public:
    explicit SoftCircle(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal innerRadius() const { return m_profile.innerRadius(); }
    void setInnerRadius(qreal radius);
    qreal outerRadius() const { return m_profile.outerRadius(); }
    void setOuterRadius(qreal radius);
    qreal blur() const { return m_profile.blur(); }
    void setBlur(qreal blur);

signals:
    void changed();

protected:
    void paintPicture(QPainter *painter) override;
    QByteArray look() const override;

private:
    void reshape();

    QColor m_color = Qt::black;
    BlurProfile m_profile;
};
