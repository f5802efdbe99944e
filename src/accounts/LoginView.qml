import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Accounts
import Halvex.Connection

// The sign-in screen: across the main window, or as the account screen's sheet (`asSheet`),
// where it shows a close button, hides the guest link and asks to be closed once signed in.
Item {
    id: root

    required property AuthManager auth
    required property AppModel model
    property bool asSheet: false

    // The sheet's host closes it: the close button, or the user signed in.
    signal dismissRequested

    LoginViewModel {
        id: loginModel

        auth: root.auth
        model: root.model
        asSheet: root.asSheet
        onDismissRequested: root.dismissRequested()
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backdropTop }
            GradientStop { position: 1; color: Theme.backdropBottom }
        }
    }

    LoginBrandPanel {
        id: brandPanel

        objectName: "loginBrandPanel"
        visible: root.width - 428 >= minimumWidth
        width: visible ? root.width - formPanel.width : 0
        height: root.height
        title: loginModel.title
        subtitle: loginModel.subtitle
    }

    Item {
        id: formPanel

        objectName: "loginFormPanel"
        x: root.width - width
        // Beside the brand panel; alone, across the whole screen, so no strip of another
        // shade is left at its side.
        width: brandPanel.visible ? 428 : root.width
        height: root.height

        Rectangle {
            anchors.fill: parent
            color: Theme.cardFill
            opacity: 0.35
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 34
            spacing: 20

            Item { Layout.fillHeight: true }

            LoginForm {
                Layout.preferredWidth: 360
                Layout.alignment: Qt.AlignHCenter
                login: loginModel
            }

            Item { Layout.fillHeight: true }

            Text {
                objectName: "loginTerms"
                Layout.fillWidth: true
                leftPadding: 40
                rightPadding: 40
                text: loginModel.termsText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font: Theme.font(Font.Normal, 11)
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    LoginButton {
        objectName: "loginCloseButton"
        visible: loginModel.showsCloseButton
        width: 56
        height: 56
        // In the sheet's corner: the ring goes round the symbol.
        focusRadius: width / 2
        focusOutset: -12
        Accessible.name: loginModel.closeButtonName
        onClicked: root.dismissRequested()

        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                name: "xmark.circle.fill"
                size: 24
                color: Theme.iconMuted
            }
        }
    }
}
