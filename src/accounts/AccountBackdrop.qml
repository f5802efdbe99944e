import QtQuick
import Halvex.Core

// The account screens' backdrop: from the top colour down to the bottom colour.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backdropTop }
        GradientStop { position: 1; color: Theme.backdropBottom }
    }
}
