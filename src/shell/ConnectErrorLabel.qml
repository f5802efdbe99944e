import QtQuick
import QtQuick.Layouts
import Halvex.Core

// The last connect error under the power button, as the model words it.
RowLayout {
    id: label

    property string text

    objectName: "connectError"
    spacing: 6

    Item { Layout.fillWidth: true }
    Icon {
        Layout.alignment: Qt.AlignTop
        name: "exclamationmark.circle.fill"
        size: 13
        color: Theme.danger
    }
    Text {
        Layout.maximumWidth: label.width - 40
        text: label.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.font(Font.Normal, 13)
        color: Theme.danger
    }
    Item { Layout.fillWidth: true }
}
