import QtQuick
import Halvex.Core

// The last connect error under the power button, as the model words it: centred, wrapping
// within the column.
Item {
    id: label

    property string text

    objectName: "connectError"
    implicitHeight: message.implicitHeight

    Icon {
        anchors.right: message.left
        anchors.rightMargin: 6
        y: 2
        name: "exclamationmark.circle.fill"
        size: 13
        color: Theme.danger
    }
    Text {
        id: message
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 10
        width: Math.max(0, Math.min(implicitWidth, label.width - 20))
        text: label.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.font(Font.Normal, 13)
        color: Theme.danger
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
