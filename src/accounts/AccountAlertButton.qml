import QtQuick
import Halvex.Core

// A button of an alert: its title in its tint on a bordered card.
LoginButton {
    id: button

    required property string title
    property color tint: Theme.textPrimary

    implicitHeight: 34
    focusRadius: 8
    focusFill: Theme.cardFill
    Accessible.name: title

    background: Rectangle {
        radius: 8
        color: button.down ? Theme.stroke : Theme.cardFill
        border.width: 1
        border.color: Theme.stroke
    }

    contentItem: Text {
        text: button.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: Theme.font(Font.DemiBold, 13)
        color: button.tint
    }
}
