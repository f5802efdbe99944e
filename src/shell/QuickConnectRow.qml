import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// One node of the tray panel's quick-connect list; the whole row is one button. It highlights
// while hovered or active and marks the active node's state, or a hovered node with a bolt.
AbstractButtonBase {
    id: row

    required property string address
    required property string flag
    required property string shortName
    required property string locationLine
    required property bool isActive
    required property bool connected

    objectName: "quickConnectRow_" + address
    implicitHeight: content.implicitHeight + 14
    Accessible.name: shortName
    Accessible.description: locationLine

    QuickConnectRowLook {
        id: look

        isActive: row.isActive
        connected: row.connected
        hovering: row.hovered
        dark: Theme.dark
    }

    background: Rectangle {
        objectName: "highlight"
        radius: 11
        color: look.highlighted ? Theme.elevatedFill : "transparent"
        FocusRing {
            radius: parent.radius
            fill: parent.color
            visible: row.visualFocus
        }
    }

    contentItem: Item {
        RowLayout {
            id: content

            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.topMargin: 7
            anchors.bottomMargin: 7
            spacing: 11

            FlagCircle {
                flag: row.flag
                diameter: 26
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 1

                Text {
                    Layout.fillWidth: true
                    text: row.shortName
                    textFormat: Text.PlainText
                    font: Theme.font(Font.DemiBold, 13)
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    Layout.fillWidth: true
                    text: row.locationLine
                    textFormat: Text.PlainText
                    font: Theme.font(Font.Medium, 10)
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            // The least room between the texts and the mark.
            Item {
                implicitWidth: 4
                visible: mark.visible
            }

            Icon {
                id: mark

                objectName: "mark"
                visible: name.length > 0
                name: look.markSymbol
                size: look.markSize
                color: look.markColor
            }
        }
    }
}
