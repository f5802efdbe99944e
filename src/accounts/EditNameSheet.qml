import QtQuick
import QtQuick.Layouts
import Halvex.Accounts

// The display-name sheet: the name to edit and Save, which closes the sheet once the account
// manager has changed the name.
AccountSheetFrame {
    id: sheet

    required property AuthManager auth

    // The host closes the sheet: Cancel, or the name was saved.
    signal dismissRequested

    implicitWidth: 440
    implicitHeight: 320
    title: sheetModel.title
    cancelTitle: sheetModel.cancelTitle
    onCancelled: sheetModel.cancel()

    EditNameSheetModel {
        id: sheetModel

        auth: sheet.auth
        onDismissRequested: sheet.dismissRequested()
    }

    Component.onCompleted: {
        sheetModel.appear()
        nameField.focusField()
    }

    SheetExplanation {
        objectName: "editNameExplanation"
        text: sheetModel.explanation
    }

    SheetTextField {
        id: nameField

        objectName: "editNameField"
        Layout.fillWidth: true
        placeholder: sheetModel.placeholder
        text: sheetModel.name
        inputName: "editNameInput"
        onTextEdited: text => sheetModel.name = text
    }

    SheetErrorText {
        objectName: "editNameError"
        visible: sheetModel.showsError
        text: sheetModel.errorText
    }

    SheetPrimaryButton {
        objectName: "editNameSaveButton"
        Layout.fillWidth: true
        title: sheetModel.saveTitle
        busy: sheetModel.busy
        enabled: sheetModel.saveEnabled
        onClicked: sheetModel.save()
    }

    Item {
        Layout.fillHeight: true
    }
}
