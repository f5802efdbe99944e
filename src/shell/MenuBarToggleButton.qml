import QtQuick
import Halvex.Core
import Halvex.Shell

// The tray panel's connect button: the status's symbol (or a spinner) and label in white, on
// the accent gradient, or red while connected, with a shadow of the same colour.
AbstractButtonBase {
    id: button

    required property MenuBarStatus look

    implicitHeight: 44
    enabled: look.buttonEnabled
    opacity: !enabled ? 0.5 : pressed ? 0.7 : 1
    Accessible.name: look.buttonLabel
    AccessibleState.busy: look.showsSpinner

    background: Item {
        RectShadow {
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: -3
            color: button.look.buttonShadowColor
            blur: 8
        }

        LinearGradientRect {
            anchors.fill: parent
            radius: 14
            startColor: button.look.buttonFillStart
            endColor: button.look.buttonFillEnd
        }

        FocusRing {
            outset: 3
            visible: button.visualFocus
            radius: 17
            fill: button.look.buttonFillStart
            fillEnd: button.look.buttonFillEnd
        }
    }

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8

            Icon {
                objectName: "toggleIcon"
                anchors.verticalCenter: parent.verticalCenter
                visible: !button.look.showsSpinner
                name: button.look.buttonIcon
                size: 15
                color: "white"
            }
            Spinner {
                objectName: "toggleSpinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: button.look.showsSpinner
                running: visible
                diameter: 16
                color: "white"
            }
            Text {
                objectName: "toggleLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: button.look.buttonLabel
                textFormat: Text.PlainText
                font: Theme.font(Font.Bold, 15)
                color: "white"
            }
        }
    }
}
