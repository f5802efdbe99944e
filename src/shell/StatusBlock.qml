import QtQuick
import Halvex.Core
import Halvex.Shell

// The headline (or the cycling connecting text) above the subline; both cross-fade when
// their text changes. The headline's place is as tall as the text drawn in it. While the
// connecting text stands there, the headline only keys the animation and is never drawn: each
// of the two keeps what it showed as it fades out.
Item {
    id: block

    required property MainStatus status

    implicitWidth: Math.max(headline.implicitWidth, connecting.implicitWidth, subline.implicitWidth)
    implicitHeight: slot.height + 6 + subline.height

    Item {
        id: slot
        objectName: "headlineSlot"

        width: block.width
        height: Math.max(headline.visible || !connecting.visible ? headline.implicitHeight : 0,
                         connecting.visible ? connecting.implicitHeight : 0)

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
            shown: !block.status.showsConnectingText
        }

        Loader {
            id: connecting
            anchors.fill: parent
            active: block.status.showsConnectingText || opacity > 0
            opacity: block.status.showsConnectingText ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 280; easing.type: Easing.InOutQuad } }
            sourceComponent: ConnectingStatusText {
                objectName: "connectingText"
                interval: 3.0
                stepping: block.status.showsConnectingText
                font: Theme.font(Font.Bold, 26)
                color: Theme.textPrimary
            }
        }
    }

    CrossFadeText {
        id: subline
        objectName: "subline"
        y: slot.height + 6
        width: block.width
        height: implicitHeight
        text: block.status.subline
        font: Theme.font(Font.Medium, 14)
        color: Theme.textSecondary
    }
}
