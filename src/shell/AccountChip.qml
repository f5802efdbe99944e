import QtQuick
import QtQuick.Layouts
import Halvex.Core

// The account button of the top row: a person symbol and the user's name on a capsule.
AbstractButtonBase {
    id: chip

    required property string name

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 34
    Accessible.name: name.length > 0 ? name : LocalizationManager.translate("Account")

    background: Rectangle {
        radius: height / 2
        color: Theme.cardFill
        FocusRing {
            radius: parent.radius
            fill: parent.color
            visible: chip.visualFocus
        }
    }

    contentItem: Item {
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Icon {
                name: "person.crop.circle"
                size: 15
                color: Theme.iconMuted
            }
            Text {
                visible: chip.name.length > 0
                text: chip.name
                textFormat: Text.PlainText
                font: Theme.font(Font.Medium, 13)
                color: Theme.iconMuted
            }
        }
    }
}
