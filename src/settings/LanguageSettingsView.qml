import QtQuick
import Halvex.Core
import Halvex.Settings
import Halvex.Shell

// The language list pushed from the settings: a click applies that language at once.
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
        contentHeight: rows.implicitHeight + 40

        Column {
            id: rows
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 10

            Repeater {
                model: LanguageListModel {
                    selected: LocalizationManager.language
                }
                delegate: LanguageRow {
                    required property var language
                    required property string code

                    objectName: "languageRow_" + code
                    width: rows.width
                    onClicked: LocalizationManager.setLanguage(language)
                }
            }
        }
    }
}
