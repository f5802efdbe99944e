import QtQuick
import Halvex.Core

// A sheet: a window-modal dialog of a fixed size on the window's appearance, transient for the
// window that presents it and shown as it is made. Escape and the close button dismiss it
// unless `dismissible` is false. Return and Enter press `defaultButton` where no control of the
// sheet takes them, as in a desktop's dialog.
Window {
    id: sheet

    required transientParent
    property bool dismissible: true
    property int sheetWidth: 460
    property int sheetHeight: 560
    property Item defaultButton: null
    default property alias content: body.data

    signal dismissed()

    flags: Qt.Dialog
    modality: Qt.WindowModal
    visible: true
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

    FocusKeeper {
        window: sheet
    }

    Item {
        id: body
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: {
            if (sheet.dismissible)
                sheet.close()
        }
        Keys.onReturnPressed: event => sheet.pressDefaultButton(event)
        Keys.onEnterPressed: event => sheet.pressDefaultButton(event)
    }

    function pressDefaultButton(event: KeyEvent) {
        event.accepted = defaultButton !== null
        // A key held since before the sheet opened repeats into it, and presses nothing.
        if (defaultButton && defaultButton.enabled && defaultButton.visible && !event.isAutoRepeat)
            defaultButton.clicked()
    }
}
