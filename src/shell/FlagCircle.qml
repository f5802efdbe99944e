import QtQuick
import Halvex.Core

// Stand-in for the glossy flag badge: the flag emoji in a plain circle.
Item {
    id: badge

    property string flag
    property real diameter: 34

    implicitWidth: diameter
    implicitHeight: diameter

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.cardFill
    }

    Text {
        anchors.centerIn: parent
        text: badge.flag
        textFormat: Text.PlainText
        font.pixelSize: badge.diameter * 0.56
    }
}
