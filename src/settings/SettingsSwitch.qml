import QtQuick
import QtQuick.Controls.Basic
import Halvex.Core

// The on/off switch of a settings row, tinted with the connected colour while on.
Switch {
    id: control

    focusPolicy: Qt.StrongFocus
    padding: 0
    spacing: 0
    implicitWidth: indicator.implicitWidth
    implicitHeight: indicator.implicitHeight
    Accessible.role: Accessible.CheckBox
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Accessible.onPressAction: activate()
    Accessible.onToggleAction: activate()

    function activate() {
        control.toggle()
        control.toggled()
    }

    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 26
        x: control.leftPadding
        y: parent.height / 2 - height / 2
        radius: height / 2
        color: control.checked ? Theme.connected : Theme.stroke

        FocusRing {
            radius: parent.radius
            fill: parent.color
            surround: Theme.cardFill
            visible: control.visualFocus
        }

        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.InOutQuad } }

        Rectangle {
            width: 22
            height: 22
            radius: 11
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: "white"

            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
        }
    }
    contentItem: Item {}
}
