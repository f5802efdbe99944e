import QtQuick
import Halvex.Core
import Halvex.Accounts

// The account screen of a user without an account: the guest card and the way to sign in.
Column {
    id: guest

    required property AccountViewModel account

    spacing: 18

    Column {
        width: parent.width
        topPadding: 24
        spacing: 10

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 36
            color: Theme.cardFill

            Icon {
                anchors.centerIn: parent
                name: "person.crop.circle.badge.questionmark"
                size: 30
                color: Theme.textSecondary
            }
        }

        Text {
            objectName: "accountGuestTitle"
            width: parent.width
            text: guest.account.guestTitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(Font.Bold, 19)
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            objectName: "accountGuestMessage"
            width: parent.width
            leftPadding: 8
            rightPadding: 8
            text: guest.account.guestMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(Font.Normal, 13)
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    LoginButton {
        id: signIn

        objectName: "accountSignInButton"
        width: parent.width
        implicitHeight: 52
        Accessible.name: guest.account.signInTitle
        onClicked: guest.account.openSignIn()

        background: AccentGradientRect {
            radius: 14
            opacity: signIn.down ? 0.85 : 1
        }

        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 8

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "person.fill"
                    size: 14
                    color: "white"
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: guest.account.signInTitle
                    textFormat: Text.PlainText
                    font: Theme.font(Font.Bold, 15)
                    color: "white"
                }
            }
        }
    }
}
