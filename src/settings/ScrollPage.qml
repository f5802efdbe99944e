import QtQuick
import QtQuick.Controls.Basic
import Halvex.Core

// A vertically scrolling page of the settings navigation. It scrolls the item that takes the
// keyboard focus into view, so every row can be reached with Tab.
Flickable {
    id: page

    // The navigation title shown above the page.
    property string title
    property bool showsIndicators: true

    clip: true
    contentWidth: width
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    ScrollBar.vertical: ScrollBar {
        policy: page.showsIndicators ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        // Named by the page it scrolls.
        Accessible.name: page.title
    }

    FocusReveal {
        id: focusReveal

        flickable: page
    }

    // Scrolls `item`, when it is on this page, into view.
    function reveal(item) {
        focusReveal.reveal(item)
    }
}
