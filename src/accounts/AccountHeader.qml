import QtQuick
import Halvex.Core
import Halvex.Accounts

// Who is signed in: the avatar with the initials, the name that opens the name sheet, the
// address or the offer to add one, and the sign-in methods.
Column {
    id: header

    required property AccountViewModel account

    topPadding: 20
    spacing: 10

    AccentGradientRect {
        objectName: "accountAvatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
        height: 72
        radius: 36

        Text {
            objectName: "accountInitials"
            anchors.centerIn: parent
            text: header.account.initials
            textFormat: Text.PlainText
            font: Theme.font(Font.Bold, 28)
            color: "white"
        }
    }

    LoginButton {
        id: nameButton

        objectName: "accountNameButton"
        anchors.horizontalCenter: parent.horizontalCenter
        textLink: true
        focusRadius: 6
        Accessible.name: header.account.editNameName + ", " + header.account.headerName
        onClicked: header.account.openEditName()

        contentItem: Row {
            spacing: 6

            Text {
                objectName: "accountName"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, header.width - pencil.width - 6)
                text: header.account.headerName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.font(Font.Bold, 20)
                color: Theme.textPrimary
            }

            Icon {
                id: pencil

                anchors.verticalCenter: parent.verticalCenter
                name: "pencil"
                size: 12
                color: Theme.textSecondary
            }
        }
    }

    Text {
        objectName: "accountEmail"
        visible: header.account.showsEmail
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, header.width)
        text: header.account.email
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: Theme.font(Font.Normal, 14)
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    LoginButton {
        id: addEmailButton

        objectName: "accountAddEmailButton"
        visible: !header.account.showsEmail
        anchors.horizontalCenter: parent.horizontalCenter
        leftPadding: 12
        rightPadding: 12
        topPadding: 6
        bottomPadding: 6
        focusRadius: height / 2
        Accessible.name: header.account.addEmailTitle
        onClicked: header.account.openAddEmail()

        background: Rectangle {
            radius: height / 2
            color: Qt.alpha(Theme.accent, addEmailButton.down ? 0.2 : 0.12)
        }

        contentItem: Row {
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "envelope.badge"
                size: 14
                color: Theme.accent
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: header.account.addEmailTitle
                textFormat: Text.PlainText
                font: Theme.font(Font.DemiBold, 13)
                color: Theme.accent
            }
        }
    }

    Text {
        objectName: "accountProviders"
        visible: header.account.showsProviders
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, header.width)
        text: header.account.providersText
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.font(Font.Normal, 12)
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
