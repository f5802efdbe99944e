import QtQuick
import Halvex.Core

// The main button of an edit sheet: a white spinner before the title while a request runs,
// on an accent card 52 points high.
LoginButton {
    id: button

    required property string title
    property bool busy: false

    implicitHeight: 52
    focusRadius: 16
    focusFill: Theme.accent
    focusFillEnd: Theme.accentDeep
    opacity: enabled ? 1 : 0.5
    Accessible.name: title
    AccessibleState.busy: busy

    background: AccentGradientRect {
        radius: 16
    }

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8

            BusySpinner {
                objectName: button.objectName + "Spinner"
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                visible: button.busy
                color: "white"
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.title
                textFormat: Text.PlainText
                font: Theme.font(Font.Bold, 16)
                color: "white"
            }
        }
    }
}
