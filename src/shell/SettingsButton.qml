import QtQuick
import Halvex.Core

// The gear button of the top row.
AbstractButtonBase {
    id: button

    implicitWidth: 34
    implicitHeight: 34
    Accessible.name: LocalizationManager.translate("Settings")

    background: Rectangle {
        radius: width / 2
        color: Theme.cardFill
        border.width: button.visualFocus ? 2 : 0
        border.color: Theme.accent
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: "gearshape.fill"
            size: 15
            color: Theme.iconMuted
        }
    }
}
