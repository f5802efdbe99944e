import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvex.Core
import Halvex.Accounts

// The account screen's open alert: its title, message, Cancel and the destructive button.
// Escape cancels; whichever way it closes, the alert's condition is cleared.
Dialog {
    id: dialog

    required property AccountViewModel account
    // Why Cancel gets the focus: as by Tab when the keyboard brought it to the alert's opener.
    property int cancelFocusReason: Qt.PopupFocusReason

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(320, parent ? parent.width - 48 : 320)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    visible: account.showsAlert
    padding: 20
    topPadding: 20
    onClosed: account.closeAlert()

    background: Rectangle {
        radius: 14
        color: Theme.backdropTop
        border.width: 1
        border.color: Theme.stroke
    }

    header: null

    contentItem: ColumnLayout {
        spacing: 8

        Text {
            objectName: "accountAlertTitle"
            Layout.fillWidth: true
            text: dialog.account.alertTitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(Font.Bold, 15)
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            objectName: "accountAlertMessage"
            Layout.fillWidth: true
            text: dialog.account.alertMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(Font.Normal, 13)
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            spacing: 10

            AccountAlertButton {
                id: cancelButton

                objectName: "accountAlertCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: dialog.account.cancelTitle
                tint: Theme.textPrimary
                onClicked: dialog.close()
            }

            AccountAlertButton {
                objectName: "accountAlertConfirm"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: dialog.account.alertConfirmTitle
                tint: Theme.danger
                onClicked: {
                    dialog.account.confirmAlert()
                    dialog.close()
                }
            }
        }
    }

    onAboutToShow: cancelFocusReason = PopupFocus.reasonFor(parent ? parent.Window.activeFocusItem : null)
    onOpened: {
        cancelButton.forceActiveFocus(cancelFocusReason)
        // Opened again, the alert's scope hands Cancel its focus back as a popup's.
        cancelButton.focusReason = cancelFocusReason
    }
}
