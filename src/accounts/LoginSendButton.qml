import QtQuick
import Halvex.Core

// The round accent button at the end of the e-mail row: an arrow, or a white spinner while a
// request runs.
LoginButton {
    id: button

    property bool busy: false

    implicitWidth: 38
    implicitHeight: 38
    focusRadius: 19
    focusFill: Theme.accent
    focusFillEnd: Theme.accentDeep
    AccessibleState.busy: busy

    contentItem: Item {
        AccentGradientRect {
            anchors.fill: parent
            radius: width / 2
        }

        Icon {
            objectName: "loginSendArrow"
            anchors.centerIn: parent
            visible: !button.busy
            name: "arrow.right"
            size: 15
            color: "white"
        }

        BusySpinner {
            objectName: "loginSendSpinner"
            anchors.centerIn: parent
            width: 20
            height: 20
            visible: button.busy
            color: "white"
        }
    }
}
