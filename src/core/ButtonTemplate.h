#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

// Qt Quick's button template under a name of our own: the behaviour of a control's button
// (pressing, hovering, keyboard focus and its visual form) without the look of any style. The
// main window's buttons build on it, so the start imports no module of controls, whose types
// take long to register.
class ButtonTemplate : public QQuickAbstractButton {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ButtonTemplate(QQuickItem *parent = nullptr);
};
