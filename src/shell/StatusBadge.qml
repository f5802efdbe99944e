import QtQuick
import Halvex.Core

// The mark at the trailing end of a node-list row: a spinner with its text while connecting,
// a green dot with its text once connected, nothing otherwise. Made while it shows: most rows
// never show one.
Loader {
    id: badge

    property bool connecting
    property bool connected
    property string text

    active: connecting || connected
    visible: active

    sourceComponent: Row {
        spacing: badge.connecting ? 6 : 5

        ProgressSpinner {
            anchors.verticalCenter: parent.verticalCenter
            visible: badge.connecting
            size: 12
            color: Theme.accent
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: !badge.connecting
            width: 7
            height: 7
            radius: 3.5
            color: Theme.connected
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: badge.text
            font: Theme.font(Font.DemiBold, 12)
            color: badge.connecting ? Theme.accent : Theme.connected
        }
    }
}
