import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// The headline (or the cycling connecting text) above the subline; both cross-fade when
// their text changes.
ColumnLayout {
    id: block

    required property MainStatus status

    spacing: 6

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(headline.implicitHeight, connecting.implicitHeight)

        CrossFadeText {
            id: headline
            objectName: "headline"
            anchors.fill: parent
            text: block.status.headline
            font: Theme.font(Font.Bold, 26)
            // Text takes the connected gradient's middle colour.
            color: block.status.usesConnectedGradient
                   ? Qt.rgba((Theme.connected.r + Theme.connectedDeep.r) / 2,
                             (Theme.connected.g + Theme.connectedDeep.g) / 2,
                             (Theme.connected.b + Theme.connectedDeep.b) / 2, 1)
                   : Theme.textPrimary
            opacity: block.status.showsConnectingText ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 280; easing.type: Easing.InOutQuad } }
        }

        Loader {
            id: connecting
            anchors.fill: parent
            active: block.status.showsConnectingText
            opacity: active ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 280; easing.type: Easing.InOutQuad } }
            sourceComponent: ConnectingStatusText {
                objectName: "connectingText"
                interval: 3.0
                font: Theme.font(Font.Bold, 26)
                color: Theme.textPrimary
            }
        }
    }

    CrossFadeText {
        objectName: "subline"
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        text: block.status.subline
        font: Theme.font(Font.Medium, 14)
        color: Theme.textSecondary
    }
}
