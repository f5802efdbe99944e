import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell
import Halvex.Connection

// The list of available networks in the main window's sidebar: a caption with the number of
// countries, then the load error, the loading card, the country groups or the empty card.
ColumnLayout {
    id: root

    required property AppModel model
    // The ids of the opened groups; the host may give the initial set.
    property alias expanded: rows.expanded
    // Keeps showing the rows it shows: the list is on its way out.
    property alias held: rows.held

    // Runs after every pick, once the model has taken it.
    signal pick()

    spacing: 10

    NodeListModel {
        id: rows

        appModel: root.model
        onPicked: root.pick()
        onCurrentRowChanged: list.currentIndex = rows.currentRow
    }

    // The rows' flags are drawn on the worker from when the rows arrive, as the badges of the
    // group rows show them. Out of the column's layout.
    EmojiOrders {
        visible: false
        texts: rows.flags
        family: "Noto Color Emoji"
        pixelSize: Math.max(1, Math.round(34 * 0.56))
    }

    NodeListState {
        id: listState

        appModel: root.model
    }

    Shortcut {
        sequences: ["F5"]
        onActivated: listState.refresh()
    }

    RowLayout {
        id: header

        // The refresh control's size: the row is as tall whether the control shows or not.
        readonly property real controlSize: 20

        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        Layout.minimumHeight: controlSize

        Text {
            objectName: "headerCaption"
            text: listState.headerCaption
            font.family: Theme.font(Font.Bold, 12).family
            font.weight: Font.Bold
            font.pixelSize: 12
            font.letterSpacing: 1.1
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            Layout.fillWidth: true
        }

        Loader {
            active: listState.countCaption.length > 0
            visible: active

            sourceComponent: Text {
                objectName: "countCaption"
                text: listState.countCaption
                font: Theme.font(Font.DemiBold, 12)
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Loader {
            active: listState.refreshAvailable
            visible: active

            sourceComponent: ButtonTemplate {
                id: refreshButton

                objectName: "refreshButton"
                implicitWidth: header.controlSize
                implicitHeight: header.controlSize
                Accessible.role: Accessible.Button
                Accessible.name: listState.refreshLabel
                Keys.onReturnPressed: refreshButton.clicked()
                Keys.onEnterPressed: refreshButton.clicked()
                Accessible.onPressAction: refreshButton.clicked()
                AccessibleState.busy: listState.isRefreshing
                onClicked: listState.refresh()

                background: Rectangle {
                    radius: width / 2
                    color: refreshButton.hovered || refreshButton.pressed ? Theme.cardFill : "transparent"
                    // The symbol nearly fills the button: the ring stands outside it, clear of
                    // the symbol as rings are of text.
                    FocusRing {
                        outset: 2
                        radius: parent.radius + outset
                        fill: parent.color
                        visible: refreshButton.visualFocus
                    }
                }

                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        visible: !listState.isRefreshing
                        name: "arrow.clockwise"
                        color: Theme.iconMuted
                        size: 12
                    }

                    Loader {
                        anchors.centerIn: parent
                        active: listState.isRefreshing

                        sourceComponent: ProgressSpinner {
                            objectName: "refreshSpinner"
                            size: 12
                            color: Theme.textSecondary
                        }
                    }
                }
            }
        }
    }

    // The bodies but the list are made while they show.
    Loader {
        active: listState.body === NodeListRules.Body.loadError
        visible: active
        Layout.fillWidth: true

        sourceComponent: Rectangle {
            objectName: "loadErrorCard"
            implicitHeight: errorLabel.implicitHeight + 24
            radius: 14
            color: Theme.cardFill

            RowLayout {
                id: errorLabel

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                spacing: 6

                Icon {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 1
                    name: "exclamationmark.triangle.fill"
                    color: Theme.warning
                    size: 14
                }

                Text {
                    Layout.fillWidth: true
                    text: listState.loadErrorText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.font(Font.Normal, 13)
                    color: Theme.warning
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    Loader {
        active: listState.body === NodeListRules.Body.loading
        visible: active
        Layout.fillWidth: true

        sourceComponent: Rectangle {
            objectName: "loadingCard"
            implicitHeight: loadingLabel.implicitHeight + 56
            radius: 18
            color: Theme.cardFill
            border.width: 1
            border.color: Theme.stroke

            Row {
                id: loadingLabel

                anchors.centerIn: parent
                spacing: 10

                ProgressSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 18
                    color: Theme.textSecondary
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: listState.loadingCaption
                    font: Theme.font(Font.Normal, 15)
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    Loader {
        active: listState.body === NodeListRules.Body.empty
        visible: active
        Layout.fillWidth: true

        sourceComponent: Rectangle {
            objectName: "emptyCard"
            implicitHeight: emptyLabel.implicitHeight + 56
            radius: 18
            color: Theme.cardFill
            border.width: 1
            border.color: Theme.stroke

            Text {
                id: emptyLabel

                anchors.centerIn: parent
                text: listState.emptyCaption
                font: Theme.font(Font.Normal, 15)
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Rectangle {
        objectName: "listCard"
        visible: listState.body === NodeListRules.Body.list
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 18
        color: Theme.cardFill

        ListView {
            id: list

            objectName: "nodeList"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: rows
            cacheBuffer: 0
            boundsBehavior: Flickable.StopAtBounds
            // One Tab stop, entered at the current row; the keys of the rows are the model's.
            activeFocusOnTab: true
            keyNavigationEnabled: false
            Accessible.role: Accessible.Tree
            Accessible.name: listState.headerCaption

            Component.onCompleted: currentIndex = rows.currentRow

            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp)
                    event.accepted = list.pageTo(event.key === Qt.Key_PageDown)
                else
                    event.accepted = rows.keyPressed(event.key, event.modifiers)
            }

            // Page Down makes the row a page below current: the current row goes to the top and
            // the row then at the bottom edge is the one. Page Up the same upwards.
            function pageTo(down) {
                if (!currentItem)
                    return false
                positionViewAtIndex(currentIndex, down ? ListView.Beginning : ListView.End)
                const row = indexAt(0, down ? contentY + height - 1 : contentY)
                rows.currentRow = row >= 0 ? row : (down ? count - 1 : 0)
                positionViewAtIndex(rows.currentRow, ListView.Contain)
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
                rows.rowsShownThrough(lastRowInView())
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
                Accessible.onPressAction: rows.select(cell.index)
                AccessibleState.expandable: cell.showsToggle
                AccessibleState.expanded: cell.isExpanded

                onActiveFocusChanged: {
                    if (!activeFocus)
                        return
                    // An assistive tool may put the focus on any row: it becomes the current one.
                    if (ListView.view.currentIndex !== cell.index)
                        rows.currentRow = cell.index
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
                        onConnect: rows.select(cell.index)
                        onToggle: rows.toggleExpanded(cell.groupId)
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
                        onConnect: rows.select(cell.index)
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
                height: listState.showsPagingRow ? pagingLabel.implicitHeight + 28 : 0
                visible: listState.showsPagingRow

                Loader {
                    id: pagingLabel

                    anchors.centerIn: parent
                    active: listState.showsPagingRow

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
                            text: listState.pagingCaption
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

    Item {
        visible: listState.body !== NodeListRules.Body.list
        Layout.fillHeight: true
    }
}
