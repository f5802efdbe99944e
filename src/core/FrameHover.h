#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Lets a window's frame re-send the hover under a resting pointer only when it may change what
// is hovered. Qt sends that synthetic hover through the items under the pointer on every frame
// that follows any change, so that an item moving under the pointer lights up; but an item that
// changes without anything hoverable in it (a ring of the ripples, a spinner) cannot change what
// is hovered, and a frame whose changes are all of that kind sends none. Hover from a moving
// pointer is untouched.
class FrameHover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit FrameHover(QObject *parent = nullptr);
    ~FrameHover() override;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    // Whether an item of `window` that changed since its last frame holds something that takes
    // hover or sets the cursor.
    static bool changesHover(QQuickWindow *window);

signals:
    void windowChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setSynthetic(bool enabled);

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
};
