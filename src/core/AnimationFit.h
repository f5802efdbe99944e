#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// Fits an animation that draws at its own size inside the frame its parent gives it, keeping the
// aspect ratio: the player is sized to the fitted size and draws its content scaled, so the
// picture stays sharp at any size.
class AnimationFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF contentSize READ contentSize WRITE setContentSize NOTIFY changed)
    Q_PROPERTY(QSizeF frameSize READ frameSize WRITE setFrameSize NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(QSizeF fittedSize READ fittedSize NOTIFY changed)

public:
    explicit AnimationFit(QObject *parent = nullptr);

    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(QSizeF size);
    QSizeF frameSize() const { return m_frameSize; }
    void setFrameSize(QSizeF size);

    double scale() const { return aspectFitScale(m_contentSize, m_frameSize); }
    QSizeF fittedSize() const { return m_contentSize * scale(); }

    // The largest scale at which `content` fits inside `frame`; zero while either is empty.
    static double aspectFitScale(QSizeF content, QSizeF frame);

signals:
    void changed();

private:
    QSizeF m_contentSize;
    QSizeF m_frameSize;
};
