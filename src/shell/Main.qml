import QtQuick
import QtQml
import Halvex.Core
import Halvex.Shell

// The program's scenes: the main window, and the theme that it shares with the tray's panel
// (made by the tray item from this same engine).
QtObject {
    id: app

    required property QtObject model
    required property QtObject auth
    required property QtObject appearance
    required property QtObject permissionPrompt

    property MainWindow mainWindow: MainWindow {
        model: app.model
        auth: app.auth
        permissionPrompt: app.permissionPrompt
    }

    property Binding themeFollowsAppearance: Binding {
        target: Theme
        property: "dark"
        value: app.appearance.dark
    }
}
