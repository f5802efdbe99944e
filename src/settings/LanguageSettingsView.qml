import QtQuick
import Halvex.Core
import Halvex.Settings
import Halvex.Shell

// The language list pushed from the settings: a choice applies that language at once.
Item {
    id: view

    property string title: LocalizationManager.translate("Language")

    objectName: "languageSettingsView"

    Backdrop {
        anchors.fill: parent
    }

    ScrollPage {
        anchors.fill: parent
        title: view.title
        showsIndicators: false
        contentHeight: choices.implicitHeight + 40

        LanguageChoices {
            id: choices
            objectName: "languageChoices"
            x: 20
            y: 20
            width: parent.width - 40
            rowName: "languageRow_"
            selected: LocalizationManager.language
            Accessible.name: view.title
            onChosen: (language) => LocalizationManager.setLanguage(language)
        }
    }
}
