import QtQuick
import Halvex.Core
import Halvex.Settings

// The first-run language chooser as a sheet of the main window, 460 x 620, until a language is
// chosen; it has no way out but "Continue".
SheetWindow {
    objectName: "languageStartupSheet"
    title: chooser.title
    sheetWidth: 460
    sheetHeight: 620
    dismissible: false
    defaultButton: chooser.defaultButton

    LanguageStartupView {
        id: chooser

        anchors.fill: parent
        focus: true
        selected: LocalizationManager.detectSystemLanguage()
    }
}
