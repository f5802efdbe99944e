import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Accounts

// The devices linked to the account, in the backend's order, with their count.
Rectangle {
    id: card

    required property AccountViewModel account

    implicitHeight: stack.implicitHeight + 36
    radius: 20
    color: Theme.cardFill

    Column {
        id: stack

        x: 18
        y: 18
        width: card.width - 36
        spacing: 12

        RowLayout {
            width: parent.width

            Icon {
                name: "laptopcomputer.and.iphone"
                size: 16
                color: Theme.textPrimary
            }

            Text {
                text: card.account.devicesTitle
                textFormat: Text.PlainText
                font: Theme.font(Font.Bold, 15)
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Item { Layout.fillWidth: true }

            Text {
                objectName: "accountDeviceCount"
                visible: card.account.hasDevices
                text: card.account.deviceCount
                textFormat: Text.PlainText
                font: Theme.font(Font.DemiBold, 13)
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Text {
            objectName: "accountNoDevices"
            visible: card.account.showsNoDevices
            width: parent.width
            text: card.account.noDevicesText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.font(Font.Normal, 13)
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Repeater {
            objectName: "accountDeviceRows"
            model: card.account.devices

            delegate: Column {
                id: entry

                required property int index
                required property string token
                required property string label
                required property string icon
                required property string subtitle
                required property bool isCurrent
                required property bool showsRemove
                required property bool removing
                required property bool removeEnabled
                required property string removeName
                required property bool showsDivider

                objectName: "accountDevice" + index
                width: stack.width
                spacing: 12

                AccountDeviceRow {
                    width: parent.width
                    token: entry.token
                    label: entry.label
                    icon: entry.icon
                    subtitle: entry.subtitle
                    isCurrent: entry.isCurrent
                    showsRemove: entry.showsRemove
                    removing: entry.removing
                    removeEnabled: entry.removeEnabled
                    removeName: entry.removeName
                    badgeText: card.account.thisDeviceText
                    onRemoveRequested: token => card.account.askRemove(token)
                }

                Rectangle {
                    objectName: "deviceDivider"
                    visible: entry.showsDivider
                    width: parent.width
                    height: 1
                    color: Theme.divider
                }
            }
        }
    }
}
