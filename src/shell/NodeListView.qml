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

    // The rows' card is made once the window has drawn its first frame, while the rows are on
    // their way, or at once when they show first; it is kept from then on. Its files compile in
    // the background from the start: the first frame waits for none of it, and the rows do not
    // either.
    Loader {
        id: listCard

        readonly property url card: Qt.resolvedUrl("NodeListCard.qml")
        readonly property bool wanted: listState.body === NodeListRules.Body.list
        readonly property Component ahead: Qt.createComponent(card, Component.Asynchronous)

        function make() {
            if (!item)
                setSource(card, {"rows": rows, "listState": listState})
        }

        visible: wanted
        Layout.fillWidth: true
        Layout.fillHeight: true
        onWantedChanged: if (wanted) make()
        Component.onCompleted: if (wanted) make()

        Connections {
            target: listCard.Window.window
            enabled: !listCard.item
            function onFrameSwapped() { listCard.make() }
        }
    }

    Item {
        visible: !listCard.wanted
        Layout.fillHeight: true
    }
}
