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
        FocusRing {
            radius: parent.radius
            fill: parent.color
            visible: button.visualFocus
        }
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
