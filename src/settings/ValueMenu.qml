import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvex.Core
import Halvex.Shell

// The current-value label of a menu row; a click opens the items, the stored one marked.
// Assistive tools read what it sets as its name and the current value as its description.
AbstractButtonBase {
    id: control

    // What the menu sets.
    required property string title
    required property string label
    // Each item as {value, title, checked}.
    required property var items

    signal chosen(string value)

    implicitWidth: labelRow.implicitWidth + 8
    implicitHeight: labelRow.implicitHeight + 6
    Accessible.name: title
    Accessible.description: label
    AccessibleState.role: Accessible.ButtonMenu
    onClicked: popup.open()

    contentItem: Item {
        RowLayout {
            id: labelRow
            anchors.centerIn: parent
            spacing: 4
            Text {
                text: control.label
                textFormat: Text.PlainText
                font: Theme.font(Font.DemiBold, 15)
                color: Theme.textPrimary
            }
            Icon {
                name: "chevron.up.chevron.down"
                size: 11
                color: Theme.iconMuted
            }
        }
        FocusRing {
            around: labelRow
            radius: 6
            surround: Theme.cardFill
            visible: control.visualFocus
        }
    }

    Popup {
        id: popup

        // The highlighted item, which Return or Space picks; the marked one as the menu opens.
        property int currentIndex: -1

        function highlight(index) {
            const item = items.itemAt(index)
            if (!item)
                return
            currentIndex = index
            item.forceActiveFocus(Qt.PopupFocusReason)
        }

        objectName: control.objectName + "Popup"
        x: control.width - width
        y: control.height + 4
        padding: 6
        focus: true
        onOpened: highlight(Math.max(0, control.items.findIndex(function(entry) { return entry.checked })))
        onClosed: currentIndex = -1

        background: Rectangle {
            radius: 10
            color: Theme.menuFill
            border.width: 1
            border.color: Theme.stroke
        }

        contentItem: Column {
            spacing: 2
            Keys.onUpPressed: popup.highlight(Math.max(0, popup.currentIndex - 1))
            Keys.onDownPressed: popup.highlight(Math.min(items.count - 1, popup.currentIndex + 1))
            Keys.onPressed: function(event) {
                if (event.key === Qt.Key_Home)
                    popup.highlight(0)
                else if (event.key === Qt.Key_End)
                    popup.highlight(items.count - 1)
                else
                    return
                event.accepted = true
            }

            Repeater {
                id: items

                model: control.items
                // The stored item is checked; the menu's choice decides, never the item's own
                // toggling.
                delegate: T.MenuItem {
                    id: item

                    required property var modelData
                    required property int index

                    objectName: control.objectName + "Item_" + modelData.value
                    width: Math.max(160, itemRow.implicitWidth + 20)
                    implicitHeight: 32
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    padding: 0
                    opacity: pressed ? 0.7 : 1
                    checkable: true
                    checked: modelData.checked
                    highlighted: index === popup.currentIndex
                    Accessible.name: modelData.title
                    Keys.onReturnPressed: item.clicked()
                    Keys.onEnterPressed: item.clicked()
                    Accessible.onPressAction: item.clicked()
                    onHoveredChanged: if (hovered) popup.highlight(index)
                    onActiveFocusChanged: if (activeFocus) popup.currentIndex = index
                    onClicked: {
                        checked = Qt.binding(function() { return item.modelData.checked })
                        popup.close()
                        control.chosen(modelData.value)
                    }

                    background: Rectangle {
                        radius: 6
                        color: item.highlighted ? Qt.alpha(Theme.accent, 0.16) : "transparent"
                    }
                    contentItem: Item {
                        RowLayout {
                            id: itemRow
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 12
                            spacing: 8
                            Item {
                                Layout.preferredWidth: 14
                                Layout.preferredHeight: 14
                                Icon {
                                    anchors.centerIn: parent
                                    visible: item.modelData.checked
                                    name: "checkmark"
                                    size: 13
                                    color: Theme.textPrimary
                                }
                            }
                            Text {
                                Layout.fillWidth: true
                                text: item.modelData.title
                                textFormat: Text.PlainText
                                font: Theme.font(Font.Medium, 14)
                                color: Theme.textPrimary
                            }
                        }
                    }
                }
            }
        }
    }
}
