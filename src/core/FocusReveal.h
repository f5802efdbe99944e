#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Keeps the keyboard focus in sight in a vertically scrolling Flickable: when the focus moves
// onto an item of its content that is scrolled out of view (Tab onto a control below the fold),
// the Flickable scrolls just far enough to show it.
class FocusReveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)

public:
    explicit FocusReveal(QObject *parent = nullptr);

    QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);

    // Scrolls `item` into view when it lies in the Flickable's content.
    Q_INVOKABLE void reveal(QQuickItem *item);

    // Where the content, scrolled to `contentY` in a view `viewHeight` high, stands so that the
    // span from `top` to `bottom` of the content shows with a small margin: where it is when the
    // span already shows, else moved the least, never past either end of the content.
    static qreal revealedContentY(qreal contentY, qreal viewHeight, qreal contentHeight, qreal top,
                                  qreal bottom);

signals:
    void flickableChanged();

private:
    void watch(QQuickWindow *window);

    QPointer<QQuickItem> m_flickable;
    QMetaObject::Connection m_windowChanges;
    QMetaObject::Connection m_focusChanges;
};
