import QtQuick
import Halvex.Core
import Halvex.Settings

// The languages as one choice, one Tab stop as lists and radio groups are on every desktop. Tab
// comes in at the marked row; Up, Down, Home and End move the focus among the rows and never
// choose; a row is chosen by Space, Return, Enter or a click.
FocusScope {
    id: choices

    // The marked language.
    required property appLanguage selected
    // Each row is named by this and its language's code.
    property string rowName
    // The first-run chooser animates the mark; the settings list changes it at once.
    property bool animated: false
    // The marked language's row number.
    readonly property int selectedRow: languages.selectedRow

    signal chosen(appLanguage language)

    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.List

    // The row of the marked language, once it is made.
    function selectedItem() {
        return rowItems.itemAt(selectedRow)
    }

    // Lays the rows out now, so that a row's place is known before the next frame.
    function forceLayout() {
        column.forceLayout()
    }

    // Tab comes back in at the marked row, wherever the arrows left the focus.
    function aimAtSelected() {
        const row = selectedItem()
        if (row && !activeFocus)
            row.focus = true
    }

    // The focus went on to another control, not with the window to another window: the list
    // keeps the row that had the focus while the window is away.
    onSelectedRowChanged: aimAtSelected()
    onActiveFocusChanged: {
        if (!activeFocus && Window.window && Window.window.active)
            aimAtSelected()
    }

    LanguageListModel {
        id: languages

        selected: choices.selected
    }

    Column {
        id: column

        width: parent.width
        spacing: 10

        Repeater {
            id: rowItems

            model: languages
            onItemAdded: choices.aimAtSelected()

            delegate: LanguageRow {
                required property var language
                required property string code
                required property int index

                objectName: choices.rowName + code
                width: column.width
                animated: choices.animated
                // The list is the Tab stop; a click still focuses the row it chooses.
                focusPolicy: Qt.ClickFocus
                Accessible.focusable: true
                Keys.onPressed: (event) => {
                    const row = languages.rowAfterKey(index, event.key, event.modifiers)
                    event.accepted = row >= 0
                    if (row >= 0)
                        rowItems.itemAt(row).forceActiveFocus(Qt.TabFocusReason)
                }
                onClicked: choices.chosen(language)
            }
        }
    }
}
