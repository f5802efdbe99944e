import QtQuick
import QtQuick.Layouts
import Halvex.Core

// One linked device: its symbol, label, "This device" badge, subtitle and remove button.
Item {
    id: row

    required property string token
    required property string label
    required property string icon
    required property string subtitle
    required property bool isCurrent
    required property bool showsRemove
    required property bool removing
    required property bool removeEnabled
    required property string removeName
    required property string badgeText

    signal removeRequested(string token)

    implicitHeight: layout.implicitHeight + 12

    RowLayout {
        id: layout

        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        spacing: 12

        Item {
            Layout.preferredWidth: 28
            Layout.preferredHeight: 18

            Icon {
                anchors.centerIn: parent
                name: row.icon
                size: 18
                color: Theme.accent
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 3

            Row {
                width: parent.width
                spacing: 6

                Text {
                    objectName: "deviceLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + 6 : 0))
                    text: row.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.font(Font.DemiBold, 14)
                    color: Theme.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Rectangle {
                    id: badge

                    objectName: "deviceBadge"
                    visible: row.isCurrent
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeLabel.implicitWidth + 12
                    height: badgeLabel.implicitHeight + 4
                    radius: height / 2
                    color: Qt.alpha(Theme.connected, 0.14)

                    Text {
                        id: badgeLabel

                        anchors.centerIn: parent
                        text: row.badgeText
                        textFormat: Text.PlainText
                        font: Theme.font(Font.Bold, 10)
                        color: Theme.connected
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            Text {
                objectName: "deviceSubtitle"
                width: parent.width
                text: row.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.font(Font.Normal, 11)
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        LoginButton {
            objectName: "deviceRemoveButton"
            Layout.leftMargin: 8 - layout.spacing
            visible: row.showsRemove
            enabled: row.removeEnabled
            opacity: enabled || row.removing ? 1 : 0.4
            implicitWidth: 26
            implicitHeight: 26
            focusRadius: 13
            Accessible.name: row.removeName
            AccessibleState.busy: row.removing
            onClicked: row.removeRequested(row.token)

            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    visible: !row.removing
                    name: "minus.circle.fill"
                    size: 18
                    color: Theme.danger
                }

                BusySpinner {
                    objectName: "deviceRemoveSpinner"
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    visible: row.removing
                    color: Theme.textSecondary
                }
            }
        }
    }
}
