import QtQuick
import Halvex.Core

// The main button of a node-list row: its label shrinks a little and fades while it is pressed.
// The label is the button's one child and fills it. The list's row, not the button, takes the
// keyboard focus and speaks to assistive tools.
ButtonTemplate {
    id: control

    default property alias label: face.data

    padding: 0
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    focusPolicy: Qt.NoFocus
    Accessible.ignored: true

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
}
