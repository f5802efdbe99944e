import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Connection
import Halvex.Shell

// The main content's right-hand column: the account and settings buttons, the status texts, the
// power button, the last connect error and the current location, drawn from plain values. Each
// part stands where the heights above it and the shared spacers put it, so the column lays out
// the same whatever state it is built in.
Item {
    id: column

    // A VPNManager.Status and an AppModel.ConnectPhase.
    property int status: VPNManager.Status.disconnected
    property int phase: AppModel.ConnectPhase.idle
    // A Node, or nothing.
    property var activeNode
    // An AuthUserDTO, or nothing.
    property var currentUser
    property bool hasConnectError: false
    property string connectError
    // Keeps showing what it shows: the column is on its way out.
    property bool held: false

    signal accountClicked()
    signal settingsClicked()
    signal powerTriggered()

    // The error line with the space above it, while it shows.
    readonly property real errorHeight: error.visible ? error.topPadding + error.height : 0

    objectName: "mainColumn"

    MainStatus {
        id: mainStatus
        status: column.status
        phase: column.phase
        activeNode: column.activeNode
        currentUser: column.currentUser
        hasConnectError: column.hasConnectError
        connectError: column.connectError
        held: column.held
    }

    // Above the status texts, above and below the power button with its error, and at the
    // bottom.
    FlexibleSpacing {
        id: spacers
        room: column.height - topRow.y - topRow.height - block.height - power.height
              - column.errorHeight - card.height
        minimums: [20, 28, 28, 28]
    }

    RowLayout {
        id: topRow
        x: 28
        y: 22
        width: Math.max(0, column.width - 56)

        AccountChip {
            objectName: "accountChip"
            name: mainStatus.accountName
            onClicked: column.accountClicked()
        }
        Item { Layout.fillWidth: true }
        SettingsButton {
            objectName: "settingsButton"
            onClicked: column.settingsClicked()
        }
    }

    StatusBlock {
        id: block
        objectName: "statusBlock"
        x: 24
        y: topRow.y + topRow.height + (spacers.lengths[0] ?? 0)
        width: Math.max(0, column.width - 48)
        status: mainStatus
    }

    PowerButton {
        id: power
        objectName: "powerButton"
        x: Math.round((column.width - width) / 2)
        y: block.y + block.height + (spacers.lengths[1] ?? 0)
        status: mainStatus.status
        onTriggered: column.powerTriggered()
    }

    // Made while it shows.
    Loader {
        id: error

        readonly property real topPadding: 16

        x: 24
        y: power.y + power.height + topPadding
        width: Math.max(0, column.width - 48)
        active: mainStatus.hasConnectError
        visible: active

        sourceComponent: ConnectErrorLabel {
            text: mainStatus.connectError
        }
    }

    Column {
        id: card
        objectName: "locationCard"
        y: power.y + power.height + column.errorHeight + (spacers.lengths[2] ?? 0)
        width: column.width
        spacing: 10

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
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
            x: Math.round((card.width - width) / 2)
            width: Math.min(360, card.width)
            node: mainStatus.activeNode
            showsChevron: false
            enabled: false
        }
    }
}
