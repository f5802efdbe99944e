import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// A row that opens a page: symbol, title and a chevron on the card look.
AbstractButtonBase {
    id: link

    required property string symbol
    required property string title

    implicitHeight: row.implicitHeight + 32
    Accessible.name: title
    AccessibleState.role: Accessible.Link

    background: SettingsCard {
        focusShown: link.visualFocus
    }

    contentItem: Item {
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            Item {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Icon {
                    anchors.centerIn: parent
                    name: link.symbol
                    size: 17
                    color: Theme.accent
                }
            }
            Text {
                Layout.fillWidth: true
                text: link.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.font(Font.Medium, 16)
                color: Theme.textPrimary
            }
            Icon {
                name: "chevron.right"
                size: 13
                color: Qt.alpha(Theme.textSecondary, 0.6)
            }
        }
    }
}
