import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// The left pane: the application's mark and title above the node list.
Rectangle {
    id: sidebar

    required property QtObject model
    // Keeps showing what it shows: the sidebar is on its way out.
    property alias held: nodeList.held

    color: Qt.alpha(Theme.cardFill, Theme.cardFill.a * 0.5)

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.topMargin: 18
            spacing: 10

            Rectangle {
                Layout.preferredWidth: 38
                Layout.preferredHeight: 38
                radius: 19
                color: Theme.cardFill
                Icon {
                    anchors.centerIn: parent
                    name: "LogoMark"
                    size: 22
                    color: Theme.accent
                }
            }
            Text {
                text: "Halvex VPN"
                textFormat: Text.PlainText
                font: Theme.font(Font.Bold, 17)
                color: Theme.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { Layout.fillWidth: true }
        }

        NodeListView {
            id: nodeList
            objectName: "nodeList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            model: sidebar.model
        }
    }
}
