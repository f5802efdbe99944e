import QtQuick
import Halvex.Core
import Halvex.Shell

// The card of the node list's rows: the country groups and their locations, with the paging row
// under them. The node list makes it after its window's first frame, or when its rows first
// show.
Rectangle {
    id: card

    required property NodeListModel rows
    required property NodeListState listState

    objectName: "listCard"
    radius: 18
    color: Theme.cardFill

    Connections {
        target: card.rows
        function onCurrentRowChanged() { list.currentIndex = card.rows.currentRow }
    }

    ListView {
        id: list

        objectName: "nodeList"
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        model: card.rows
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        // One Tab stop, entered at the current row; the keys of the rows are the model's.
        activeFocusOnTab: true
        keyNavigationEnabled: false
        Accessible.role: Accessible.Tree
        Accessible.name: card.listState.headerCaption

        Component.onCompleted: currentIndex = card.rows.currentRow

        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp)
                event.accepted = list.pageTo(event.key === Qt.Key_PageDown)
            else
                event.accepted = card.rows.keyPressed(event.key, event.modifiers)
        }

        // Page Down makes the row a page below current: the current row goes to the top and
        // the row then at the bottom edge is the one. Page Up the same upwards.
        function pageTo(down) {
            if (!currentItem)
                return false
            positionViewAtIndex(currentIndex, down ? ListView.Beginning : ListView.End)
            const row = indexAt(0, down ? contentY + height - 1 : contentY)
            card.rows.currentRow = row >= 0 ? row : (down ? count - 1 : 0)
            positionViewAtIndex(card.rows.currentRow, ListView.Contain)
            return true
        }

        // The row at the bottom edge, or the last row when the rows end above it; none
        // before the rows are laid out.
        function lastRowInView() {
            const row = indexAt(0, contentY + height - 1)
            if (row >= 0)
                return row
            return itemAtIndex(count - 1) ? count - 1 : -1
        }

        // The page follows what the list shows, whatever changed it: a scroll, a taller
        // window, or rows that came or went (a refresh keeps the rows of the first page).
        function pageToView() {
            card.rows.rowsShownThrough(lastRowInView())
        }

        onContentYChanged: Qt.callLater(pageToView)
        onHeightChanged: Qt.callLater(pageToView)
        onContentHeightChanged: Qt.callLater(pageToView)
        onCountChanged: Qt.callLater(pageToView)

        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.InOutQuad }
        }
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 200; easing.type: Easing.InOutQuad }
        }
        displaced: Transition {
            NumberAnimation { property: "y"; duration: 200; easing.type: Easing.InOutQuad }
        }

        delegate: FocusScope {
            id: cell

            required property int index
            required property int kind
            required property string groupId
            required property string address
            required property string title
            required property string flag
            required property bool isActive
            required property bool isExpanded
            required property bool showsToggle
            required property string toggleLabel
            required property bool isDimmed
            required property int badge
            required property string badgeText
            required property bool showsDivider

            width: ListView.view.width
            height: loader.item ? loader.item.implicitHeight : 0

            Accessible.role: Accessible.TreeItem
            Accessible.name: cell.title
            Accessible.description: cell.badgeText
            Accessible.focusable: true
            Accessible.selectable: true
            Accessible.selected: cell.ListView.isCurrentItem
            Accessible.onPressAction: card.rows.select(cell.index)
            AccessibleState.expandable: cell.showsToggle
            AccessibleState.expanded: cell.isExpanded

            onActiveFocusChanged: {
                if (!activeFocus)
                    return
                // An assistive tool may put the focus on any row: it becomes the current one.
                if (ListView.view.currentIndex !== cell.index)
                    card.rows.currentRow = cell.index
                ListView.view.positionViewAtIndex(cell.index, ListView.Contain)
            }

            Component {
                id: groupRow

                GroupRow {
                    objectName: "groupRow_" + cell.groupId
                    groupId: cell.groupId
                    name: cell.title
                    flag: cell.flag
                    isActive: cell.isActive
                    isExpanded: cell.isExpanded
                    showsToggle: cell.showsToggle
                    toggleLabel: cell.toggleLabel
                    dimmed: cell.isDimmed
                    badge: cell.badge
                    badgeText: cell.badgeText
                    showsDivider: cell.showsDivider
                    onConnect: card.rows.select(cell.index)
                    onToggle: card.rows.toggleExpanded(cell.groupId)
                }
            }

            Component {
                id: locationRow

                LocationRow {
                    address: cell.address
                    title: cell.title
                    dimmed: cell.isDimmed
                    badge: cell.badge
                    badgeText: cell.badgeText
                    showsDivider: cell.showsDivider
                    onConnect: card.rows.select(cell.index)
                }
            }

            Loader {
                id: loader

                width: parent.width
                sourceComponent: cell.kind === NodeListRules.RowKind.group ? groupRow : locationRow
            }

            // The keyboard focus ring of the current row.
            FocusRing {
                objectName: "focusRing"
                outset: -2
                visible: cell.activeFocus
                radius: 8
            }
        }

        footer: Item {
            id: pagingRow

            // The footer exists as long as there is a next page, also while scrolled away.
            readonly property bool inView: y < list.contentY + list.height && y + height > list.contentY

            objectName: "pagingRow"
            width: list.width
            height: card.listState.showsPagingRow ? pagingLabel.implicitHeight + 28 : 0
            visible: card.listState.showsPagingRow

            Loader {
                id: pagingLabel

                anchors.centerIn: parent
                active: card.listState.showsPagingRow

                sourceComponent: Row {
                    spacing: 8

                    ProgressSpinner {
                        anchors.verticalCenter: parent.verticalCenter
                        inView: pagingRow.inView
                        size: 14
                        color: Theme.textSecondary
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.listState.pagingCaption
                        font: Theme.font(Font.Normal, 13)
                        color: Theme.textSecondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }

    // The outline lies over the rows, so they scroll under it.
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.width: 1
        border.color: Theme.stroke
    }
}
