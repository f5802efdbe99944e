import QtQuick
import Halvex.Core
import Halvex.Shell

// A footer button of the tray panel: a symbol and a title in one tint, on a card while hovered.
AbstractButtonBase {
    id: button

    required property string symbol
    required property string title
    required property color tint

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 12
    Accessible.name: title

    background: Rectangle {
        radius: 9
        color: button.hovered ? Theme.cardFill : "transparent"
        FocusRing {
            radius: parent.radius
            fill: parent.color
            visible: button.visualFocus
        }
    }

    contentItem: Item {
        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: button.symbol
                size: 12
                color: button.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.title
                textFormat: Text.PlainText
                font: Theme.font(Font.DemiBold, 12)
                color: button.tint
            }
        }
    }
}
