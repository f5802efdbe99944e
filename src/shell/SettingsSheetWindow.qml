import QtQuick
import Halvex.Core
import Halvex.Settings

// The settings sheet of the main window, 460 x 560: made as it opens, so it starts on the
// settings list, at the top, and reads the login item afresh.
SheetWindow {
    id: sheet

    required property AppSettings settings

    objectName: "settingsSheetWindow"
    title: LocalizationManager.translate("Settings")
    sheetWidth: 460
    sheetHeight: 560

    SettingsSheet {
        anchors.fill: parent
        focus: true
        settings: sheet.settings
        onDone: sheet.dismissed()
    }
}
