import QtQuick
import Halvex.Core

// The card look of every settings row: the content padded 16 on a rounded card.
Rectangle {
    property bool focusShown: false

    radius: 16
    color: Theme.cardFill

    FocusRing {
        radius: parent.radius
        fill: parent.color
        visible: parent.focusShown
    }
}
