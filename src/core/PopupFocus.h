#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Where a popup (a confirmation, an alert) puts the keyboard focus as it opens: on its control,
// which shows its focus ring when the keyboard had brought the focus to the popup's opener, as
// a person working with the keyboard needs to see where it stands.
class PopupFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PopupFocus(QObject *parent = nullptr);

    // Why the popup's control gets the focus, given the control that has it as the popup is
    // about to show (null: none).
    static Qt::FocusReason reasonGiven(const QQuickItem *opener);
    Q_INVOKABLE int reasonFor(QQuickItem *opener) const;
};
