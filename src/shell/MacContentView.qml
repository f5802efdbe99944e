import QtQuick
import QtQuick.Layouts
import Halvex.Core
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
    // The content is on its way out: it keeps showing what it showed as it began to leave.
    property bool leaving: false

    property bool showSettings: false
    property bool showAccount: false

    objectName: "mainContentView"

    ContentStartUp {
        id: startUp
    }

    Component.onCompleted: startUp.start(content.model)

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
            held: content.leaving
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.divider
        }

        MainColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            status: content.model.displayStatus
            phase: content.model.connectPhase
            activeNode: content.model.activeNode
            currentUser: content.auth.currentUser
            hasConnectError: content.model.hasConnectError
            connectError: content.model.connectError
            held: content.leaving
            onAccountClicked: content.showAccount = true
            onSettingsClicked: content.showSettings = true
            onPowerTriggered: content.model.toggleConnection()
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
