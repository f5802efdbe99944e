import QtQuick
import QtQuick.Controls.Basic
import Halvex.Core

// A plain button of the sign-in screen: reached with Tab, worked with Space, Return or Enter or
// by an assistive tool's Press, and ringed while it has the keyboard focus.
AbstractButton {
    id: button

    // Corner radius of the focus ring.
    property real focusRadius: 14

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
        anchors.margins: -3
        radius: button.focusRadius + 3
        color: "transparent"
        border.width: 2
        border.color: Qt.alpha(Theme.accent, 0.7)
        visible: button.visualFocus
    }
}
