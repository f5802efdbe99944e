import QtQuick
import QtQuick.Controls.Basic
import Halvex.Core

// A plain button of the sign-in screen: reached with Tab, worked with Space, Return or Enter or
// by an assistive tool's Press, and ringed while it has the keyboard focus.
AbstractButton {
    id: button

    // Corner radius of the button's shape, which the focus ring follows.
    property real focusRadius: 14
    // How far the ring stands outside the button; a button at a window's edge draws it inside.
    property real focusOutset: 3

    focusPolicy: Qt.StrongFocus
    padding: 0
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
    Accessible.onPressAction: clicked()

    background: null

    Rectangle {
        anchors.fill: parent
        anchors.margins: -button.focusOutset
        radius: button.focusRadius + button.focusOutset
        color: "transparent"
        border.width: 2
        border.color: Qt.alpha(Theme.accent, 0.7)
        visible: button.visualFocus
    }
}
