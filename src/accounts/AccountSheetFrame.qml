import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Accounts

// The frame of an edit sheet: the backdrop, a title bar with Cancel, and the content in a
// column 16 points apart, 20 points in from every edge.
Item {
    id: frame

    required property string title
    required property string cancelTitle
    default property alias content: column.data

    signal cancelled

    AccountBackdrop {
        anchors.fill: parent
    }

    Item {
        id: bar

        width: parent.width
        height: 48

        LoginButton {
            id: cancelButton

            objectName: "sheetCancelButton"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 10
            rightPadding: 10
            topPadding: 4
            bottomPadding: 4
            focusRadius: 6
            Accessible.name: frame.cancelTitle
            onClicked: frame.cancelled()

            background: Rectangle {
                radius: 6
                color: cancelButton.down ? Theme.cardFill : Theme.elevatedFill
                border.width: 1
                border.color: Theme.stroke
            }

            contentItem: Text {
                text: frame.cancelTitle
                textFormat: Text.PlainText
                font: Theme.font(Font.Medium, 13)
                color: Theme.textPrimary
            }
        }

        Text {
            objectName: "sheetTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * (cancelButton.width + 24))
            text: frame.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.font(Font.Bold, 15)
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.topMargin: bar.height + 20
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        spacing: 16
    }
}
