#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>
#include <memory>

class SheetActivation;

// Keeps a window's keyboard focus on a control, as every desktop does. When the focus falls off
// the controls onto the window itself or onto a scope around the control that had it (a menu, a
// confirmation or an alert closed, or the focused control was disabled, hidden or removed), it
// goes back to the control that had it last, for the same reason, so its focus ring shows again
// if it showed; where that control cannot take it any more, to the window's first control. So Tab
// goes on from there, Escape reaches the window and assistive tools hear where the focus is.
// Controls inside a popup never count as the last control: the popup's opener does. Every window
// of the program holds one. A sheet's keeps the keyboard on the sheet (SheetActivation), and a
// window that a sheet blocks shows no focus ring.
class FocusKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit FocusKeeper(QObject *parent = nullptr);
    ~FocusKeeper() override;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

signals:
    void windowChanged();

private:
    void noteFocus();
    void remember(QQuickItem *control);
    // The focus stands on something that is no control where it should not: on the window
    // itself, on a scope around the last control, or anywhere once that control is gone.
    bool hasFallen(const QQuickItem *focused) const;
    // Gives the focus back once the current change is over, if it still stands on `fallenTo`.
    void giveBackLater(QQuickItem *fallenTo);
    void giveBack(const QPointer<QQuickItem> &fallenTo);
    bool canTakeFocus(const QQuickItem *item) const;
    QQuickItem *firstControl() const;

    QPointer<QQuickWindow> m_window;
    std::unique_ptr<SheetActivation> m_sheetActivation;
    QMetaObject::Connection m_focusChanges;
    QMetaObject::Connection m_hiding;
    // The control that had the focus last, and why it got it.
    QPointer<QQuickItem> m_lastControl;
    Qt::FocusReason m_reason = Qt::OtherFocusReason;
    // A control has had the focus: until then the window keeps whatever it starts with.
    bool m_controlHadFocus = false;
    // The window has lost the focus (to another window) since a control last had it.
    bool m_windowLeft = false;
};
