import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// The tray's panel content, 340 points wide: the header with the status pill, the status card,
// the connect button, up to five nodes for a one-click connection, and the footer that opens
// the main window or quits. Everything it does goes through the model.
Item {
    id: view

    required property QtObject model

    signal openApp()
    signal quit()

    objectName: "menuBarView"
    implicitWidth: 340
    implicitHeight: column.implicitHeight

    MenuBarStatus {
        id: look

        status: view.model.displayStatus
        activeNode: view.model.activeNode
        dark: Theme.dark
    }

    QuickConnectModel {
        id: quickConnect

        appModel: view.model
    }

    Backdrop {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column

        width: 340
        spacing: 0

        MenuBarHeader {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 14
            Layout.bottomMargin: 12
            look: look
        }

        MenuBarStatusCard {
            objectName: "statusCard"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            look: look
        }

        MenuBarToggleButton {
            objectName: "toggleButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 12
            look: look
            onClicked: view.model.toggleConnection()
        }

        ColumnLayout {
            objectName: "quickConnectSection"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 4
            visible: quickConnect.count > 0
            spacing: 2

            Text {
                objectName: "quickConnectCaption"
                Layout.fillWidth: true
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.topMargin: 16
                Layout.bottomMargin: 4
                text: look.quickConnectCaption
                textFormat: Text.PlainText
                font: Theme.font(Font.Bold, 10, 1.4)
                color: Theme.textSecondary
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Repeater {
                model: quickConnect

                QuickConnectRow {
                    Layout.fillWidth: true
                    onClicked: view.model.selectNode(address)
                }
            }
        }

        Item {
            objectName: "footer"
            Layout.fillWidth: true
            implicitHeight: footerRow.implicitHeight + 22

            Rectangle {
                anchors.top: parent.top
                x: 16
                width: parent.width - 32
                height: 1
                color: Theme.divider
            }

            RowLayout {
                id: footerRow

                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 12
                anchors.bottomMargin: 10
                spacing: 4

                FooterButton {
                    objectName: "openAppButton"
                    symbol: "macwindow"
                    title: look.openAppTitle
                    tint: Theme.textPrimary
                    onClicked: view.openApp()
                }
                Item {
                    Layout.fillWidth: true
                }
                FooterButton {
                    objectName: "quitButton"
                    symbol: "power"
                    title: look.quitTitle
                    tint: Theme.textSecondary
                    onClicked: view.quit()
                }
            }
        }
    }
}
