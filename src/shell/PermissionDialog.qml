import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// The system's question before the first VPN configuration is saved, made while it asks.
SheetWindow {
    id: dialog

    required property QtObject prompt

    objectName: "permissionDialog"
    title: texts.title
    sheetWidth: 420
    sheetHeight: 200
    defaultButton: allowButton
    onDismissed: prompt.answer(false)
    // As a desktop's dialog, it gives the keyboard to its default button, showing its ring,
    // wherever no button has it: as the window first takes the keyboard.
    onActiveFocusItemChanged: {
        if (activeFocusItem && !activeFocusItem.activeFocusOnTab)
            defaultButton.forceActiveFocus(Qt.TabFocusReason)
    }

    PermissionDialogTexts {
        id: texts
        configurationName: dialog.prompt.configurationName
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        Text {
            objectName: "permissionTitle"
            Layout.fillWidth: true
            text: texts.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(Font.Bold, 15)
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "permissionMessage"
            Layout.fillWidth: true
            text: texts.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(Font.Normal, 13)
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            PermissionDialogButton {
                objectName: "denyButton"
                text: texts.denyTitle
                onClicked: dialog.prompt.answer(false)
            }
            PermissionDialogButton {
                id: allowButton
                objectName: "allowButton"
                text: texts.allowTitle
                highlighted: true
                onClicked: dialog.prompt.answer(true)
            }
        }
    }
}
