import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Accounts

// The e-mail sheet: the address step, then the code step once the code was sent; it closes
// once the address is attached. Going away starts the attach flow over.
AccountSheetFrame {
    id: sheet

    required property AuthManager auth

    // The host closes the sheet: Cancel, or the address was attached.
    signal dismissRequested

    implicitWidth: 440
    implicitHeight: 380
    title: sheetModel.title
    cancelTitle: sheetModel.cancelTitle
    onCancelled: sheetModel.cancel()

    AddEmailSheetModel {
        id: sheetModel

        auth: sheet.auth
        onDismissRequested: sheet.dismissRequested()
    }

    Component.onCompleted: {
        sheetModel.appear()
        if (sheetModel.codeStep)
            codeField.focusField()
        else
            emailField.focusField()
    }
    Component.onDestruction: sheetModel.disappear()

    ColumnLayout {
        objectName: "addEmailStep"
        visible: !sheetModel.codeStep
        Layout.fillWidth: true
        spacing: 16

        SheetExplanation {
            text: sheetModel.emailExplanation
        }

        SheetTextField {
            id: emailField

            objectName: "addEmailField"
            Layout.fillWidth: true
            placeholder: sheetModel.emailPlaceholder
            fieldName: sheetModel.emailFieldName
            text: sheetModel.email
            inputName: "addEmailInput"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                | Qt.ImhNoPredictiveText
            onTextEdited: text => sheetModel.email = text
        }

        SheetPrimaryButton {
            objectName: "addEmailSendButton"
            Layout.fillWidth: true
            title: sheetModel.sendTitle
            busy: sheetModel.busy
            enabled: sheetModel.sendEnabled
            onClicked: sheetModel.send()
        }
    }

    ColumnLayout {
        objectName: "addEmailCodeStep"
        visible: sheetModel.codeStep
        Layout.fillWidth: true
        spacing: 16
        onVisibleChanged: if (visible) codeField.focusField()

        Connections {
            target: sheetModel
            function onCodeRejected() { codeField.focusField() }
        }

        SheetExplanation {
            objectName: "addEmailCodeExplanation"
            text: sheetModel.codeExplanation
        }

        SheetTextField {
            id: codeField

            objectName: "addEmailCodeField"
            Layout.fillWidth: true
            placeholder: sheetModel.codePlaceholder
            fieldName: sheetModel.codeFieldName
            text: sheetModel.code
            inputName: "addEmailCodeInput"
            onTextEdited: text => sheetModel.code = text
        }

        SheetPrimaryButton {
            objectName: "addEmailVerifyButton"
            Layout.fillWidth: true
            title: sheetModel.verifyTitle
            busy: sheetModel.busy
            enabled: sheetModel.verifyEnabled
            onClicked: sheetModel.verify()
        }

        LoginButton {
            id: differentEmail

            objectName: "addEmailDifferentButton"
            Layout.alignment: Qt.AlignHCenter
            topPadding: 5
            bottomPadding: 5
            textLink: true
            focusRadius: 6
            Accessible.name: sheetModel.differentEmailTitle
            onClicked: sheetModel.useDifferentEmail()

            // An accent link, nothing drawn behind it.
            contentItem: Text {
                text: sheetModel.differentEmailTitle
                textFormat: Text.PlainText
                font: Theme.font(Font.DemiBold, 13)
                color: differentEmail.down ? Qt.alpha(Theme.accent, 0.6) : Theme.accent
            }
        }
    }

    SheetErrorText {
        objectName: "addEmailError"
        visible: sheetModel.showsError
        text: sheetModel.errorText
    }

    Item {
        Layout.fillHeight: true
    }
}
