import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// A wide card that shows a node (flag, short name, location line) or, without one, the animated
// globe and an invitation to choose a location. It fills the width it is given.
ButtonTemplate {
    id: root

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // A Node, or nothing.
    property var node
    property bool showsChevron: false

    signal tap()

    focusPolicy: Qt.StrongFocus
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12

    Accessible.role: Accessible.Button
    Accessible.name: pill.title
    Accessible.description: pill.subtitle

    onClicked: root.tap()
    Keys.onReturnPressed: root.tap()
    Keys.onEnterPressed: root.tap()
    Accessible.onPressAction: root.tap()

    LocationPillModel {
        id: pill
        node: root.node
    }

    background: Rectangle {
        radius: 18
        color: Theme.cardFill
        FocusRing {
            radius: parent.radius
            fill: parent.color
            visible: root.visualFocus
        }
    }

    contentItem: RowLayout {
        spacing: 12

        Item {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34

            Loader {
                anchors.fill: parent
                active: !pill.showsGlobe
                sourceComponent: FlagCircle {
                    objectName: "pillFlag"
                    flag: pill.flag
                    diameter: 34
                }
            }

            // Made afresh each time the node goes away, so its animations start over.
            Loader {
                objectName: "pillGlobe"
                anchors.fill: parent
                active: pill.showsGlobe
                sourceComponent: AnimatedGlobe { diameter: 34 }
            }
        }

        ColumnLayout {
            id: texts

            spacing: 2
            // Its natural width, less when the row is short: the texts then truncate.
            Layout.minimumWidth: 0
            Layout.preferredWidth: Math.max(title.implicitWidth, subtitle.implicitWidth)

            Text {
                id: title

                objectName: "pillTitle"
                Layout.fillWidth: true
                text: pill.title
                textFormat: Text.PlainText
                font: Theme.font(Font.DemiBold, 15)
                color: Theme.textPrimary
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Text {
                id: subtitle

                objectName: "pillSubtitle"
                Layout.fillWidth: true
                text: pill.subtitle
                textFormat: Text.PlainText
                font: Theme.font(Font.Normal, 12)
                color: Theme.textSecondary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
        }

        Loader {
            active: root.showsChevron
            visible: active
            sourceComponent: Icon {
                objectName: "pillChevron"
                name: "chevron.right"
                color: Theme.iconMuted
                size: 14
            }
        }
    }
}
