import QtQuick
import QtQuick.Controls.Basic
import Halvex.Core
import Halvex.Accounts
import Halvex.Connection

// The account screen, the content of a 460 by 620 sheet: the signed-in user with the linked
// devices and the account actions, or the guest card. It opens its own sheets (name, e-mail,
// sign-in) and alerts; its host closes it on `dismissRequested`.
Item {
    id: root

    required property AuthManager auth
    required property AppModel model

    // The host closes the sheet: the close button, or the account was deleted.
    signal dismissRequested

    implicitWidth: 460
    implicitHeight: 620

    AccountViewModel {
        id: account

        objectName: "accountViewModel"
        auth: root.auth
        onDismissRequested: root.dismissRequested()
    }

    Component.onCompleted: account.appear()
    Component.onDestruction: account.disappear()

    AccountBackdrop {
        anchors.fill: parent
    }

    // Tab onto a control scrolled out of view brings it into view.
    FocusReveal {
        flickable: scroller
    }

    Flickable {
        id: scroller

        objectName: "accountScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {
            objectName: "accountScrollBar"
            visible: scroller.contentHeight > scroller.height
            policy: ScrollBar.AlwaysOn
            Accessible.name: account.title
        }

        Column {
            id: content

            x: 20
            y: 20
            width: scroller.width - 40
            spacing: 18

            AccountHeader {
                objectName: "accountHeader"
                visible: account.signedIn
                width: parent.width
                account: account
            }

            AccountDevicesCard {
                objectName: "accountDevicesCard"
                visible: account.signedIn
                width: parent.width
                account: account
            }

            Column {
                visible: account.signedIn
                width: parent.width
                spacing: 12

                AccountCardButton {
                    objectName: "accountSignOutButton"
                    width: parent.width
                    title: account.signOutTitle
                    symbol: "rectangle.portrait.and.arrow.right"
                    onClicked: account.askSignOut()
                }

                AccountCardButton {
                    objectName: "accountDeleteButton"
                    width: parent.width
                    title: account.deleteTitle
                    symbol: "trash"
                    tint: Theme.danger
                    busy: account.deleting
                    enabled: account.deleteEnabled
                    onClicked: account.askDelete()
                }
            }

            AccountGuestContent {
                objectName: "accountGuest"
                visible: !account.signedIn
                width: parent.width
                account: account
            }

            Item {
                width: 1
                height: 12
            }
        }
    }

    LoginButton {
        objectName: "accountCloseButton"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 58
        height: 58
        // In the sheet's corner: the ring goes round the symbol.
        focusRadius: width / 2
        focusOutset: -12
        Accessible.name: account.closeName
        onClicked: root.dismissRequested()

        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                name: "xmark.circle.fill"
                size: 26
                color: Theme.iconMuted
            }
        }
    }

    AccountConfirmDialog {
        objectName: "accountAlert"
        account: account
    }

    Loader {
        objectName: "editNameSheetLoader"
        active: account.showsEditName
        sourceComponent: ModalSheetWindow {
            objectName: "editNameWindow"
            title: editName.title
            sheetWidth: editName.implicitWidth
            sheetHeight: editName.implicitHeight
            transientParent: root.Window.window
            visible: true
            onDismissed: account.closeSheet()

            EditNameSheet {
                id: editName

                anchors.fill: parent
                auth: root.auth
                onDismissRequested: account.closeSheet()
            }
        }
    }

    Loader {
        objectName: "addEmailSheetLoader"
        active: account.showsAddEmail
        sourceComponent: ModalSheetWindow {
            objectName: "addEmailWindow"
            title: addEmail.title
            sheetWidth: addEmail.implicitWidth
            sheetHeight: addEmail.implicitHeight
            transientParent: root.Window.window
            visible: true
            onDismissed: account.closeSheet()

            AddEmailSheet {
                id: addEmail

                anchors.fill: parent
                auth: root.auth
                onDismissRequested: account.closeSheet()
            }
        }
    }

    Loader {
        objectName: "signInSheetLoader"
        active: account.showsSignIn
        sourceComponent: ModalSheetWindow {
            objectName: "signInWindow"
            title: "Halvex VPN"
            sheetWidth: 460
            sheetHeight: 620
            transientParent: root.Window.window
            visible: true
            onDismissed: account.closeSheet()

            LoginView {
                anchors.fill: parent
                auth: root.auth
                model: root.model
                asSheet: true
                onDismissRequested: account.closeSheet()
            }
        }
    }
}
