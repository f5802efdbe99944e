import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// The tray panel's header: the logo tile, the name and tagline, and the status pill.
RowLayout {
    id: header

    required property MenuBarStatus look

    spacing: 11

    Item {
        Layout.preferredWidth: 30
        Layout.preferredHeight: 30

        RectShadow {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            color: Qt.alpha(Theme.accent, 0.35)
            blur: 5
        }

        LinearGradientRect {
            anchors.fill: parent
            radius: 9
            startColor: Theme.accent
            endColor: Theme.accentDeep
        }

        Icon {
            anchors.centerIn: parent
            name: "LogoMark"
            size: 18
            color: "white"
        }
    }

    // Takes the room the pill leaves; a tagline too long for it ends in an ellipsis.
    ColumnLayout {
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        spacing: 1

        Text {
            Layout.fillWidth: true
            text: "Halvex VPN"
            textFormat: Text.PlainText
            font: Theme.font(Font.Bold, 15)
            color: Theme.textPrimary
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "tagline"
            Layout.fillWidth: true
            text: header.look.tagline
            textFormat: Text.PlainText
            font: Theme.font(Font.DemiBold, 10)
            color: Theme.textSecondary
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Rectangle {
        objectName: "statusPill"
        implicitWidth: pill.implicitWidth + 16
        implicitHeight: pill.implicitHeight + 8
        radius: height / 2
        color: Qt.alpha(header.look.statusColor, 0.12)
        border.width: 1
        border.color: Qt.alpha(header.look.statusColor, 0.25)

        Row {
            id: pill

            anchors.centerIn: parent
            spacing: 5

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 6
                height: 6
                radius: 3
                color: header.look.statusColor
            }
            Text {
                objectName: "pillText"
                anchors.verticalCenter: parent.verticalCenter
                text: header.look.pillText
                textFormat: Text.PlainText
                font: Theme.font(Font.Bold, 10)
                color: header.look.statusColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
