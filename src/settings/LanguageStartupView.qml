import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Halvex.Core
import Halvex.Settings
import Halvex.Shell

// The first-run language chooser, the content of a 460 x 620 sheet. Its own texts are in the
// highlighted language; nothing is applied before "Continue".
Item {
    id: view

    // The highlighted language; the creator passes the system's preferred one.
    required property appLanguage selected
    // The chooser's title in the highlighted language, for the window that shows it.
    readonly property string title: texts.title
    // What Return and Enter press where the list does not take them.
    readonly property Item defaultButton: continueButton

    objectName: "languageStartupView"
    implicitWidth: 460
    implicitHeight: 620

    LanguageStartupTexts {
        id: texts
        language: view.selected
    }

    Backdrop {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 460)
        spacing: 0

        ColumnLayout {
            objectName: "startupHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            Layout.topMargin: 44
            // 24 above the first row, of which the list keeps 4 for the focus ring around it.
            Layout.bottomMargin: 24 - rows.y
            spacing: 14

            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72

                Shape {
                    x: -16
                    y: -16 + 6
                    width: 104
                    height: 104
                    ShapePath {
                        strokeColor: "transparent"
                        strokeWidth: 0
                        fillGradient: RadialGradient {
                            centerX: 52
                            centerY: 52
                            centerRadius: 52
                            focalX: 52
                            focalY: 52
                            GradientStop { position: 0; color: Qt.alpha(Theme.accent, 0.4) }
                            GradientStop { position: 0.6; color: Qt.alpha(Theme.accent, 0.3) }
                            GradientStop { position: 1; color: "transparent" }
                        }
                        startX: 52
                        startY: 0
                        PathArc { x: 52; y: 104; radiusX: 52; radiusY: 52 }
                        PathArc { x: 52; y: 0; radiusX: 52; radiusY: 52 }
                    }
                }
                GradientCircle {
                    anchors.fill: parent
                }
                Icon {
                    anchors.centerIn: parent
                    name: "globe"
                    size: 34
                    color: "white"
                }
            }

            CrossFadeText {
                objectName: "startupTitle"
                Layout.fillWidth: true
                text: texts.title
                font: Theme.font(Font.Bold, 26)
                color: Theme.textPrimary
            }
            CrossFadeText {
                objectName: "startupSubtitle"
                Layout.fillWidth: true
                text: texts.subtitle
                font: Theme.font(Font.Medium, 14)
                color: Theme.textSecondary
            }
        }

        ScrollPage {
            id: list
            objectName: "startupList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            showsIndicators: false
            contentHeight: rows.y + rows.implicitHeight + 12
            onHeightChanged: rows.revealSelected()

            LanguageChoices {
                id: rows
                objectName: "startupChoices"
                x: 22
                y: 4
                width: parent.width - 44
                rowName: "startupRow_"
                animated: true
                selected: view.selected
                Accessible.name: texts.title
                onChosen: (language) => view.selected = language
                onSelectedRowChanged: revealSelected()

                // Keeps the highlighted row whole on screen, from the start and after a change.
                function revealSelected() {
                    if (list.height <= 0)
                        return
                    forceLayout()
                    list.reveal(selectedItem())
                }

                Component.onCompleted: revealSelected()
            }
        }

        AbstractButtonBase {
            id: continueButton
            objectName: "continueButton"
            Layout.fillWidth: true
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            Layout.topMargin: 8
            Layout.bottomMargin: 24
            // One line of the label's own font, whichever face draws it.
            implicitHeight: Math.ceil(continueMetrics.height) + 32
            Accessible.name: continueLabel.text
            onClicked: LocalizationManager.confirmSelection(view.selected)

            FontMetrics {
                id: continueMetrics
                font: continueLabel.font
            }

            background: Item {
                BorderImage {
                    anchors.fill: parent
                    anchors.leftMargin: -30
                    anchors.rightMargin: -30
                    anchors.topMargin: -30 + 6
                    anchors.bottomMargin: -30 - 6
                    border { left: 48; right: 48; top: 48; bottom: 48 }
                    source: "image://symbol/RoundedShadow?" + Qt.alpha(Theme.accent, 0.35)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 18
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.accent }
                        GradientStop { position: 1; color: Theme.accentDeep }
                    }
                    FocusRing {
                        radius: parent.radius
                        fill: Theme.accent
                        fillEnd: Theme.accentDeep
                        visible: continueButton.visualFocus
                    }
                }
            }
            contentItem: Text {
                id: continueLabel
                objectName: "continueLabel"
                text: texts.continueLabel
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: Theme.font(Font.Bold, 17)
                color: "white"
            }
        }
    }
}
