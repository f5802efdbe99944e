import QtQuick
import Halvex.Core

// The wide accent button of the code step: its title and symbol, or a white spinner while a
// request runs, on a gradient card with an accent shadow.
LoginButton {
    id: button

    property bool busy: false
    required property string title
    required property string symbol

    implicitHeight: 54
    focusRadius: 16
    focusFill: Theme.accent
    focusFillEnd: Theme.accentDeep
    Accessible.name: title
    AccessibleState.busy: busy

    background: Item {
        BorderImage {
            // The shadow image is a 72-point card blurred into a 28-point margin.
            x: -28
            y: -28 + 6
            width: parent.width + 56
            height: parent.height + 56
            border { left: 44; top: 44; right: 44; bottom: 44 }
            source: "image://symbol/RoundedShadow?" + Qt.alpha(Theme.accent, 0.4)
        }

        AccentGradientRect {
            anchors.fill: parent
            radius: 16
        }
    }

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8
            visible: !button.busy

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.title
                textFormat: Text.PlainText
                font: Theme.font(Font.Bold, 16)
                color: "white"
            }

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: button.symbol
                size: 14
                color: "white"
            }
        }

        BusySpinner {
            anchors.centerIn: parent
            width: 24
            height: 24
            visible: button.busy
            color: "white"
        }
    }
}
