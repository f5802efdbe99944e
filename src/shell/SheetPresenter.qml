import QtQuick
import Halvex.Shell

// Presents a sheet while `active`: the window is made from the file `sheet` as it opens, with
// `properties` (what it needs, read as it opens) as its initial properties, and destroyed as it
// closes, so every opening starts afresh. The sheet is handed its objects rather than reaching
// for ids outside it: inside the sheet a name means the sheet's own property first. A sheet of
// the same window that is open already goes first: this one opens once it has closed.
Loader {
    id: presenter

    required property url sheet
    required property var properties

    // The sheet was dismissed: Escape, the window's close button or its own buttons.
    signal dismissed()

    Component.onCompleted: follow()

    function follow() {
        if (!turn.granted)
            source = ""
        else if (source.toString() === "")
            setSource(sheet, properties)
    }

    SheetTurn {
        id: turn
        window: presenter.properties.transientParent
        wanted: presenter.active
        onGrantedChanged: presenter.follow()
    }

    Connections {
        target: presenter.item
        function onDismissed() { presenter.dismissed() }
    }
}
