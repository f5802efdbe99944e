import QtQuick
import Halvex.Core
import Halvex.Shell

// The main window "main". Its content is built while it is shown and rebuilt on a change of
// interface language; the model objects outlive both.
Window {
    id: window

    required property QtObject model
    required property QtObject auth
    required property QtObject permissionPrompt

    objectName: "mainWindow"
    title: "Halvex VPN"
    width: 1040
    height: 660
    minimumWidth: 880
    minimumHeight: 560
    color: Theme.backdropBottom

    FocusKeeper {
        window: window
    }

    FrameHover {
        window: window
    }

    Loader {
        id: content
        objectName: "languageKeyedContent"
        anchors.fill: parent
        // Made as the window shows, before it draws its first frame.
        active: WindowExposure.shown
        sourceComponent: MacRootView {
            model: window.model
            auth: window.auth
            host: window
        }
    }

    Connections {
        target: LocalizationManager
        function onLanguageChanged() {
            content.active = false
            content.active = Qt.binding(function() { return content.WindowExposure.shown })
        }
    }

    Shortcut {
        sequence: "Ctrl+0"
        context: Qt.ApplicationShortcut
        onActivated: WindowActivation.bringForward(window)
    }

    // Outside the language-keyed content: choosing a language rebuilds the window beneath it.
    SheetPresenter {
        active: window.visible && LocalizationManager.needsSelection
        sheet: Qt.resolvedUrl("LanguageStartupSheetWindow.qml")
        properties: ({ transientParent: window })
    }

    // Made while the system asks, over whatever sheet is open: it waits for no turn, as the
    // primer waits for its answer.
    Loader {
        active: window.permissionPrompt.isAsking
        // Named by its file, so the start compiles none of it, nor the control style it uses.
        Component.onCompleted: setSource(Qt.resolvedUrl("PermissionDialog.qml"),
                                         { prompt: window.permissionPrompt, transientParent: window })
    }
}
