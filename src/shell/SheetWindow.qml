import QtQuick
import QtQuick.Window
import Halvex.Core

// A sheet of the main window: a window-modal dialog of a fixed size on the window's appearance.
// Escape and the close button dismiss it unless `dismissible` is false.
Window {
    id: sheet

    property bool dismissible: true
    property int sheetWidth: 460
    property int sheetHeight: 560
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
    color: Theme.background

    onClosing: function(close) {
        if (!sheet.dismissible) {
            close.accepted = false
            return
        }
        sheet.dismissed()
    }

    Item {
        id: body
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: {
            if (sheet.dismissible)
                sheet.close()
        }
    }
}
