import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Connection
import Halvex.Shell
import Halvex.Settings
import Halvex.Accounts

// The two-pane main content: the sidebar with the node list, and the status column with the
// power button and the current location.
Item {
    id: content

    required property QtObject model
    required property QtObject auth
    required property Window host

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

    SheetWindow {
        objectName: "vpnPrimeSheet"
        visible: content.model.showVPNPrime
        transientParent: content.host
        sheetWidth: 480
        sheetHeight: 560
        dismissible: !primer.requesting
        onDismissed: content.model.showVPNPrime = false
        // The content going away (a new language, a closed window) dismisses the sheet too.
        Component.onDestruction: content.model.showVPNPrime = false

        VPNPermissionView {
            id: primer

            anchors.fill: parent
            model: content.model
            onDismiss: content.model.showVPNPrime = false
        }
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

    SheetWindow {
        objectName: "settingsSheetWindow"
        transientParent: content.host
        sheetWidth: 460
        sheetHeight: 560
        visible: content.showSettings
        onDismissed: content.showSettings = false

        SettingsSheet {
            anchors.fill: parent
            focus: true
            settings: content.model.settings
            onDone: content.showSettings = false
        }
    }

    // Made anew each time it opens: the screen fetches the account and devices as it appears.
    Loader {
        active: content.showAccount
        sourceComponent: SheetWindow {
            objectName: "accountSheetWindow"
            transientParent: content.host
            sheetWidth: 460
            sheetHeight: 620
            visible: true
            onDismissed: content.showAccount = false

            AccountView {
                anchors.fill: parent
                auth: content.auth
                model: content.model
                onDismissRequested: content.showAccount = false
            }
        }
    }
}
