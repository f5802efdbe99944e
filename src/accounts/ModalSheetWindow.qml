import QtQuick
import Halvex.Core

// A sheet of the account screen: a window-modal dialog of a fixed size over the window that
// shows the screen. Escape and the window's close button dismiss it.
Window {
    id: sheet

    property int sheetWidth: 460
    property int sheetHeight: 620
    default property alias content: body.data

    signal dismissed()

    flags: Qt.Dialog
    modality: Qt.WindowModal
    width: sheetWidth
    height: sheetHeight
    minimumWidth: sheetWidth
    maximumWidth: sheetWidth
    minimumHeight: sheetHeight
    maximumHeight: sheetHeight
    color: Theme.backdropBottom

    onClosing: sheet.dismissed()
    // A sheet takes the keyboard as it opens, so Escape and typing reach it at once.
    onVisibleChanged: if (visible) requestActivate()

    FocusKeeper {
        window: sheet
    }

    Shortcut {
        sequence: "Escape"
        onActivated: sheet.close()
    }

    Item {
        id: body

        anchors.fill: parent
    }
}
