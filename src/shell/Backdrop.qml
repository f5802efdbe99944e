import QtQuick
import Halvex.Core

// The full-screen backdrop behind the main window, the tray panel and the primer.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backdropTop }
        GradientStop { position: 1; color: Theme.backdropBottom }
    }
}
