import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// The settings row that opens the language list: title and subtitle, the current language's
// flag and name, and a chevron. Assistive tools read the title as its name and the current
// language as its description.
AbstractButtonBase {
    id: link

    required property string title
    required property string subtitle
    required property string value

    implicitHeight: row.implicitHeight + 32
    Accessible.name: title
    Accessible.description: value
    AccessibleState.role: Accessible.Link

    background: SettingsCard {
        focusShown: link.visualFocus
    }

    contentItem: Item {
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: link.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.font(Font.DemiBold, 17)
                    color: Theme.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    text: link.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.font(Font.Normal, 14)
                    color: Theme.textSecondary
                }
            }
            Text {
                Layout.leftMargin: 4
                Layout.alignment: Qt.AlignTop
                text: link.value
                textFormat: Text.PlainText
                font: Theme.font(Font.DemiBold, 15)
                color: Theme.textPrimary
            }
            Icon {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 3
                name: "chevron.right"
                size: 13
                color: Qt.alpha(Theme.textSecondary, 0.6)
            }
        }
    }
}
