import QtQuick

// Presents a sheet while `active`: the window is made from the file `sheet` as it opens, with
// `properties` (what it needs, read once) as its initial properties, and destroyed as it closes,
// so every opening starts afresh. The sheet is handed its objects rather than reaching for ids
// outside it: inside the sheet a name means the sheet's own property first.
Loader {
    id: presenter

    required property url sheet
    required property var properties

    // The sheet was dismissed: Escape, the window's close button or its own buttons.
    signal dismissed()

    Component.onCompleted: setSource(sheet, properties)

    Connections {
        target: presenter.item
        function onDismissed() { presenter.dismissed() }
    }
}
