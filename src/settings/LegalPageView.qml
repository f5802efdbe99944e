import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Settings

// A privacy, terms or help page: the "Last updated" line and its sections. E-mail addresses in
// the texts open the mail client.
Item {
    id: view

    required property int page
    property string title: pageModel.title

    objectName: "legalPageView"

    LegalPageModel {
        id: pageModel
        page: view.page
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    FontMetrics {
        id: bodyMetrics
        font: Theme.font(Font.Normal, 15)
    }

    ScrollPage {
        objectName: "legalScroll"
        anchors.fill: parent
        title: view.title
        contentHeight: blocks.implicitHeight + 40

        ColumnLayout {
            id: blocks
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 22

            Text {
                objectName: "updatedLine"
                Layout.fillWidth: true
                text: pageModel.updatedLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(Font.Normal, 13)
                color: Theme.textSecondary
            }

            Repeater {
                model: pageModel.sections
                delegate: ColumnLayout {
                    id: block

                    required property var modelData
                    required property int index

                    objectName: "legalSection_" + index
                    Layout.fillWidth: true
                    spacing: 8

                    Text {
                        Layout.fillWidth: true
                        visible: block.modelData.hasHeading
                        text: block.modelData.heading
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Theme.font(Font.DemiBold, 17)
                        color: Theme.textPrimary
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        id: body
                        objectName: "legalBody_" + block.index
                        Layout.fillWidth: true
                        text: block.modelData.text
                        textFormat: block.modelData.linked ? Text.StyledText : Text.PlainText
                        wrapMode: Text.Wrap
                        lineHeightMode: Text.FixedHeight
                        lineHeight: bodyMetrics.lineSpacing + 3
                        font: Theme.font(Font.Normal, 15)
                        color: Theme.textSecondary
                        linkColor: Theme.accent
                        activeFocusOnTab: block.modelData.linked
                        Accessible.role: block.modelData.linked ? Accessible.Link : Accessible.StaticText
                        Accessible.name: block.modelData.body
                        onLinkActivated: function(link) { pageModel.openLink(link) }
                        Keys.onReturnPressed: pageModel.openLink(block.modelData.link)
                        Keys.onEnterPressed: pageModel.openLink(block.modelData.link)
                        Keys.onSpacePressed: pageModel.openLink(block.modelData.link)

                        HoverHandler {
                            cursorShape: body.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        FocusRing {
                            around: body
                            radius: 6
                            visible: body.activeFocus
                        }
                    }
                }
            }
        }
    }
}
