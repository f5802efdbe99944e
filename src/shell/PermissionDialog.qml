import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Halvex.Core

// The system's question before the first VPN configuration is saved.
SheetWindow {
    id: dialog

    required property QtObject prompt

    objectName: "permissionDialog"
    title: "Halvex VPN"
    sheetWidth: 420
    sheetHeight: 200
    visible: prompt.isAsking
    onDismissed: prompt.answer(false)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: LocalizationManager.translate("\"%@\" Would Like to Add VPN Configurations").replace("%@", dialog.prompt.configurationName)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(Font.Bold, 15)
            color: Theme.textPrimary
        }
        Text {
            Layout.fillWidth: true
            text: LocalizationManager.translate("All network activity on this computer may be filtered or monitored when using VPN.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(Font.Normal, 13)
            color: Theme.textSecondary
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            Button {
                objectName: "denyButton"
                text: LocalizationManager.translate("Don't Allow")
                Accessible.name: text
                onClicked: dialog.prompt.answer(false)
            }
            Button {
                objectName: "allowButton"
                text: LocalizationManager.translate("Allow")
                highlighted: true
                focus: true
                Accessible.name: text
                onClicked: dialog.prompt.answer(true)
            }
        }
    }
}
