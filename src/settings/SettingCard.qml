import QtQuick
import QtQuick.Layouts
import Halvex.Core

// A settings row: title and trailing control on the first line, the subtitle under them.
Item {
    id: card

    required property string title
    required property string subtitle
    default property alias trailing: trailingSlot.data

    implicitHeight: column.implicitHeight + 32

    SettingsCard {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Text {
                Layout.fillWidth: true
                text: card.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.font(Font.DemiBold, 17)
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            RowLayout {
                id: trailingSlot
                Layout.alignment: Qt.AlignVCenter
            }
        }
        Text {
            Layout.fillWidth: true
            text: card.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(Font.Normal, 14)
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
