import QtQuick
import QtQuick.Layouts
import Halvex.Core

// A settings row with a switch: title over subtitle, and the switch at the trailing edge.
Item {
    id: card

    required property string title
    required property string subtitle
    required property bool checked
    property alias control: toggle

    signal toggled(bool on)

    implicitHeight: row.implicitHeight + 32

    SettingsCard {
        anchors.fill: parent
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: card.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(Font.DemiBold, 17)
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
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
        SettingsSwitch {
            id: toggle
            checked: card.checked
            Accessible.name: card.title
            onToggled: {
                card.toggled(checked)
                // The switch shows the stored state, also when the change did not take.
                checked = Qt.binding(function() { return card.checked })
            }
        }
    }
}
