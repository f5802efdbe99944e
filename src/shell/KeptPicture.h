#pragma once

#include <QByteArray>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A painted item whose picture is painted once and kept: a frame that redraws over it copies it,
// and only a change of its own properties paints it again. Items that show the same picture many
// times over (`shared`: the flags' badges in the rows of the node list) paint it once between
// them, and each copies it.
class KeptPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool shared READ isShared WRITE setShared NOTIFY sharedChanged)

public:
    explicit KeptPicture(QQuickItem *parent = nullptr);

    bool isShared() const { return m_shared; }
    void setShared(bool shared);

    void paint(QPainter *painter) final;

    // The shared pictures painted so far, of every item.
    static int sharedPictureCount();

signals:
    void sharedChanged();

protected:
    virtual void paintPicture(QPainter *painter) = 0;
    // What tells the picture from another of the same class and size: the properties it shows.
    virtual QByteArray look() const = 0;

private:
    QByteArray sharingKey(const QPainter &painter) const;
    QImage paintAlone(const QPainter &painter);

    bool m_shared = false;
};
