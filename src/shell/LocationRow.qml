import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// One node of an opened group, indented under its group row; the whole row is one button.
Item {
    id: row

    required property string address
    required property string title
    required property bool dimmed
    required property int badge
    required property string badgeText
    property bool showsDivider: false

    signal connect()

    implicitHeight: button.implicitHeight + (showsDivider ? divider.height : 0)

    PressableRowStyle {
        id: button

        objectName: "nodeRow_" + row.address
        width: parent.width
        text: row.title
        opacity: row.dimmed ? 0.45 : 1
        onClicked: row.connect()

        Behavior on opacity {
            NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
        }

        Rectangle {
            anchors.fill: parent
            implicitHeight: content.implicitHeight + 20
            color: Qt.alpha(Theme.textSecondary, 0.04)

            RowLayout {
                id: content

                anchors.fill: parent
                anchors.leftMargin: 30
                anchors.rightMargin: 14
                anchors.topMargin: 10
                anchors.bottomMargin: 10
                spacing: 12

                Item {
                    Layout.preferredWidth: 22
                    implicitHeight: arrow.height

                    Icon {
                        id: arrow

                        anchors.centerIn: parent
                        name: "arrow.turn.down.right"
                        color: Qt.alpha(Theme.textSecondary, 0.5)
                        size: 12
                    }
                }

                Text {
                    // Takes the room the badge leaves; a name too long for it is cut.
                    Layout.fillWidth: true
                    text: row.title
                    textFormat: Text.PlainText
                    font: Theme.font(Font.Medium, 14)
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
                    objectName: "nodeBadge_" + row.address
                    Layout.minimumWidth: implicitWidth
                    connecting: row.badge === NodeListRules.Badge.connecting
                    connected: row.badge === NodeListRules.Badge.connected
                    text: row.badgeText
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
