import QtQuick
import Halvex.Core

// A full-width account action on a card: a symbol, or a spinner while it runs, and a title,
// both in one colour.
LoginButton {
    id: button

    required property string title
    required property string symbol
    property color tint: Theme.textPrimary
    property bool busy: false

    implicitHeight: 52
    focusRadius: 20
    focusFill: Theme.cardFill
    opacity: enabled ? 1 : 0.5
    Accessible.name: title
    AccessibleState.busy: busy

    background: Rectangle {
        radius: 20
        color: button.down ? Qt.alpha(Theme.textPrimary, 0.08) : Theme.cardFill
    }

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8

            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16

                Icon {
                    anchors.centerIn: parent
                    visible: !button.busy
                    name: button.symbol
                    size: 16
                    color: button.tint
                }

                BusySpinner {
                    objectName: button.objectName + "Spinner"
                    anchors.fill: parent
                    visible: button.busy
                    color: button.tint
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.title
                textFormat: Text.PlainText
                font: Theme.font(Font.DemiBold, 15)
                color: button.tint
            }
        }
    }
}
