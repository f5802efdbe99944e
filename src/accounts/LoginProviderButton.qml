import QtQuick
import Halvex.Core

// A sign-in provider's button: its mark and name on a card. The mark is the button's child.
LoginButton {
    id: button

    required property string title
    default property alias mark: markSlot.data

    implicitHeight: 50
    focusRadius: 14
    focusFill: Theme.cardFill
    opacity: enabled ? 1 : 0.5
    Accessible.name: title

    background: Rectangle {
        radius: 14
        color: Theme.cardFill
    }

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8

            Item {
                id: markSlot

                anchors.verticalCenter: parent.verticalCenter
                width: childrenRect.width
                height: childrenRect.height
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.title
                textFormat: Text.PlainText
                font: Theme.font(Font.DemiBold, 15)
                color: Theme.textPrimary
            }
        }
    }
}
