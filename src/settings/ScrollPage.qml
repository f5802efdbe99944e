import QtQuick
import QtQuick.Controls.Basic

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

    Connections {
        target: page.Window
        function onActiveFocusItemChanged() { page.reveal(page.Window.activeFocusItem) }
    }

    function reveal(item) {
        let ancestor = item
        while (ancestor && ancestor !== page.contentItem)
            ancestor = ancestor.parent
        if (!ancestor)
            return
        const top = item.mapToItem(page.contentItem, 0, 0).y - 8
        const bottom = top + item.height + 16
        if (top < page.contentY)
            page.contentY = Math.max(0, top)
        else if (bottom > page.contentY + page.height)
            page.contentY = Math.min(bottom - page.height, page.contentHeight - page.height)
    }
}
