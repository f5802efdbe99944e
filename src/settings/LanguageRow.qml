import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvex.Core

// One language of a chooser: flag, native and English name, and the selection mark. The
// selected row also carries the accent outline; the keyboard focus is a neutral ring around the
// card, apart from its edge, so a focused row never looks like a second selected one. The rows
// are a single choice, so each is a radio button, checked while it is the selected one: the
// chooser's selection decides, never the row's own toggling.
T.RadioButton {
    id: row

    required property string flag
    required property string nativeName
    required property string englishName
    required property bool selected
    // The first-run chooser animates the mark; the settings list changes it at once.
    property bool animated: false

    implicitHeight: 64
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 0
    opacity: pressed ? 0.7 : 1
    autoExclusive: false
    checked: selected
    Accessible.name: nativeName + ", " + englishName
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()
    Accessible.onPressAction: row.clicked()
    Accessible.onToggleAction: row.clicked()
    onClicked: checked = Qt.binding(function() { return row.selected })

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.cardFill
        }
        Rectangle {
            objectName: "selectionOutline"
            anchors.fill: parent
            radius: 18
            color: "transparent"
            border.width: 1.5
            border.color: Qt.alpha(Theme.accent, 0.9)
            opacity: row.selected ? 1 : 0
            Behavior on opacity {
                enabled: row.animated
                NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
            }
        }
        FocusRing {
            objectName: "focusRing"
            outset: 4
            radius: 22
            visible: row.visualFocus
        }
    }

    contentItem: Item {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 14

            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 20
                color: Theme.cardFill
                EmojiText {
                    anchors.centerIn: parent
                    text: row.flag
                    family: Qt.application.font.family
                    pixelSize: 26
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: row.nativeName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.nameFont(row.nativeName, Font.DemiBold, 16)
                    color: Theme.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    text: row.englishName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.font(Font.Medium, 12)
                    color: Theme.textSecondary
                }
            }

            Item {
                objectName: "selectionMark"
                Layout.leftMargin: 8
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24

                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: "transparent"
                    border.width: 1.5
                    border.color: Theme.stroke
                    opacity: row.selected ? 0 : 1
                }
                Item {
                    anchors.fill: parent
                    opacity: row.selected ? 1 : 0
                    Behavior on opacity {
                        enabled: row.animated
                        NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
                    }
                    GradientCircle {
                        anchors.fill: parent
                    }
                    Icon {
                        anchors.centerIn: parent
                        name: "checkmark"
                        size: 12
                        color: "white"
                    }
                }
            }
        }
    }
}
