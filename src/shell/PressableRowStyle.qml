import QtQuick
import QtQuick.Templates as T
import Halvex.Core

// The main button of a node-list row: its label shrinks a little and fades while it is pressed.
// The label is the button's one child and fills it.
T.AbstractButton {
    id: control

    default property alias label: face.data
    // How far the focus ring lies outside the button; negative lays it inside.
    property real focusRingOutset: 4

    padding: 0
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Accessible.onPressAction: control.clicked()

    contentItem: Item {
        id: face

        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
        scale: control.pressed ? 0.98 : 1
        opacity: control.pressed ? 0.7 : 1

        Behavior on scale {
            NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
        Behavior on opacity {
            NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }

    // The keyboard focus ring.
    background: Rectangle {
        x: -control.focusRingOutset
        y: -control.focusRingOutset
        width: control.width + 2 * control.focusRingOutset
        height: control.height + 2 * control.focusRingOutset
        visible: control.visualFocus
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
    }
}
