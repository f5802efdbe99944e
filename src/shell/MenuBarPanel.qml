import QtQuick
import Halvex.Core
import Halvex.Shell

// The tray's panel window: frameless, closed when it loses the focus or on Escape; the tray item
// fits it to its content. Outside the main window, it keeps its state when the language changes
// and only redraws.
Window {
    id: panel

    required property QtObject model

    signal openApp()
    signal quit()

    objectName: "menuBarPanel"
    title: "Halvex VPN"
    flags: Qt.Tool | Qt.FramelessWindowHint
    color: Theme.backdropBottom

    onActiveChanged: {
        if (!active)
            panel.close()
    }

    FocusKeeper {
        window: panel
    }

    MacMenuBarView {
        id: view

        anchors.fill: parent
        focus: true
        model: panel.model
        onOpenApp: panel.openApp()
        onQuit: panel.quit()
        Keys.onEscapePressed: panel.close()
    }
}
