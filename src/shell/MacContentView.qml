import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Connection
import Halvex.Shell

// The two-pane main content: the sidebar with the node list, and the status column with the
// power button and the current location.
Item {
    id: content

    required property QtObject model
    required property QtObject auth
    required property Window host
    // The content stands: it has faded in, and a sheet offered by itself may come over it.
    required property bool settled

    property bool showSettings: false
    property bool showAccount: false

    objectName: "mainContentView"

    ContentStartUp {
        id: startUp
    }

    Component.onCompleted: startUp.start(content.model)

    MainStatus {
        id: status
        status: content.model.displayStatus
        phase: content.model.connectPhase
        activeNode: content.model.activeNode
        currentUser: content.auth.currentUser
    }

    Connections {
        target: content.model.settings
        function onProtocolFilterChanged() { content.model.resetDisplayLimit() }
    }

    Backdrop {
        anchors.fill: parent
    }

    // Offered once the content has faded in, so the primer stands over it.
    SheetPresenter {
        active: content.model.showVPNPrime && content.settled
        sheet: Qt.resolvedUrl("PrimerSheetWindow.qml")
        properties: ({ transientParent: content.host, model: content.model })
        onDismissed: content.model.showVPNPrime = false
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Sidebar {
            Layout.preferredWidth: 340
            Layout.fillHeight: true
            model: content.model
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.divider
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                Layout.topMargin: 22

                AccountChip {
                    objectName: "accountChip"
                    name: status.accountName
                    onClicked: content.showAccount = true
                }
                Item { Layout.fillWidth: true }
                SettingsButton {
                    objectName: "settingsButton"
                    onClicked: content.showSettings = true
                }
            }

            Item { Layout.fillHeight: true; Layout.minimumHeight: 20 }

            StatusBlock {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                status: status
            }

            Item { Layout.fillHeight: true; Layout.minimumHeight: 28 }

            PowerButton {
                objectName: "powerButton"
                Layout.alignment: Qt.AlignHCenter
                status: content.model.displayStatus
                onTriggered: content.model.toggleConnection()
            }

            ConnectErrorLabel {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                visible: content.model.hasConnectError
                text: content.model.connectError
            }

            Item { Layout.fillHeight: true; Layout.minimumHeight: 28 }

            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                spacing: 10

                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: LocalizationManager.translate("CURRENT LOCATION")
                    textFormat: Text.PlainText
                    font: Theme.font(Font.Bold, 11, 1.4)
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                // As wide as the column offers, up to its maximum, whatever it shows.
                LocationPill {
                    objectName: "locationPill"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    Layout.maximumWidth: 360
                    node: content.model.activeNode
                    showsChevron: false
                    enabled: false
                }
            }

            Item { Layout.fillHeight: true; Layout.minimumHeight: 28 }
        }
    }

    SheetPresenter {
        active: content.showSettings
        sheet: Qt.resolvedUrl("SettingsSheetWindow.qml")
        properties: ({ transientParent: content.host, settings: content.model.settings })
        onDismissed: content.showSettings = false
    }

    SheetPresenter {
        active: content.showAccount
        sheet: Qt.resolvedUrl("AccountSheetWindow.qml")
        properties: ({ transientParent: content.host, model: content.model, auth: content.auth })
        onDismissed: content.showAccount = false
    }
}
