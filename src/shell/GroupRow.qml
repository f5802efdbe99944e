import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// One country group of the node list: its flag, its name and its connection badge, and a round
// button that opens or closes the group when it holds more than one node.
Item {
    id: row

    required property string groupId
    required property string name
    required property string flag
    required property bool isActive
    required property bool isExpanded
    required property bool showsToggle
    required property string toggleLabel
    required property bool dimmed
    required property int badge
    required property string badgeText
    property bool showsDivider: false

    signal connect()
    signal toggle()

    implicitHeight: padded.implicitHeight + (showsDivider ? divider.height : 0)

    Rectangle {
        id: padded

        objectName: "groupBody_" + row.groupId
        width: parent.width
        implicitHeight: content.implicitHeight + 24
        height: implicitHeight
        color: row.isActive ? Qt.alpha(Theme.accent, 0.06) : "transparent"
        opacity: row.dimmed ? 0.45 : 1

        Behavior on opacity {
            NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
        }

        RowLayout {
            id: content

            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 13

            PressableRowStyle {
                objectName: "groupButton_" + row.groupId
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: row.name
                onClicked: row.connect()

                RowLayout {
                    anchors.fill: parent
                    spacing: 13

                    FlagCircle {
                        flag: row.flag
                        diameter: 34
                    }

                    Text {
                        objectName: "groupName_" + row.groupId
                        // Takes the room the badge leaves; a name too long for it is cut.
                        Layout.fillWidth: true
                        text: row.name
                        textFormat: Text.PlainText
                        font: Theme.font(Font.Medium, 15)
                        color: Theme.textPrimary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 8
                        Layout.preferredWidth: 8
                    }

                    StatusBadge {
                        objectName: "groupBadge_" + row.groupId
                        Layout.minimumWidth: implicitWidth
                        connecting: row.badge === NodeListRules.Badge.connecting
                        connected: row.badge === NodeListRules.Badge.connected
                        text: row.badgeText
                    }
                }
            }

            ButtonTemplate {
                id: toggleButton

                objectName: "toggle_" + row.groupId
                visible: row.showsToggle
                implicitWidth: 30
                implicitHeight: 30
                // Right and Left open and close the group from the keyboard.
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.Button
                Accessible.name: row.toggleLabel
                Accessible.onPressAction: toggleButton.clicked()
                AccessibleState.expandable: true
                AccessibleState.expanded: row.isExpanded
                onClicked: row.toggle()

                background: Rectangle {
                    radius: width / 2
                    color: Theme.background
                }

                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        name: "chevron.down"
                        color: Theme.iconMuted
                        size: 12
                        rotation: row.isExpanded ? 180 : 0

                        Behavior on rotation {
                            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: divider

        anchors.bottom: parent.bottom
        x: 62
        width: parent.width - x
        height: 1
        visible: row.showsDivider
        color: Theme.divider
    }
}
