import QtQuick
import Halvex.Core

// The card look of every settings row: the content padded 16 on a rounded card.
Rectangle {
    property bool focusShown: false

    radius: 16
    color: Theme.cardFill
    border.width: focusShown ? 2 : 0
    border.color: Theme.accent
}
