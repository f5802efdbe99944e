import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// The tray panel's status card: the emblem (a shield, or the active node's flag) in a ring of
// the status style, the status title and the location line.
Rectangle {
    id: card

    required property MenuBarStatus look

    implicitHeight: row.implicitHeight + 28
    radius: 18
    color: Theme.cardFill
    border.width: 1
    border.color: look.cardBorderColor

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 14
        spacing: 14

        Item {
            objectName: "emblem"
            Layout.preferredWidth: 54
            Layout.preferredHeight: 54

            SoftCircle {
                objectName: "emblemGlow"
                anchors.centerIn: parent
                visible: card.look.emblemGlowColor.a > 0
                color: card.look.emblemGlowColor
                outerRadius: 27
                blur: 8
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Qt.alpha(card.look.statusColor, 0.12)
            }

            GradientRing {
                anchors.fill: parent
                diameter: 54
                lineWidth: 2.5
                startColor: card.look.styleStart
                endColor: card.look.styleEnd
            }

            Icon {
                objectName: "emblemShield"
                anchors.centerIn: parent
                visible: !card.look.showsFlag
                name: "shield.lefthalf.filled"
                size: 20
                color: card.look.statusColor
            }

            FlagCircle {
                objectName: "emblemFlag"
                anchors.centerIn: parent
                visible: card.look.showsFlag
                flag: card.look.flag
                diameter: 38
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 3

            Text {
                objectName: "statusTitle"
                Layout.fillWidth: true
                text: card.look.statusTitle
                textFormat: Text.PlainText
                font: Theme.font(Font.Bold, 18)
                color: card.look.styleMiddle
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                EmojiText {
                    visible: card.look.showsFlag
                    text: card.look.flag
                    family: "Noto Color Emoji"
                    pixelSize: 13
                }
                Text {
                    objectName: "statusSubtitle"
                    Layout.fillWidth: true
                    text: card.look.statusSubtitle
                    textFormat: Text.PlainText
                    font: Theme.font(Font.Medium, 12)
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
