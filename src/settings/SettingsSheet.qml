import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Halvex.Core
import Halvex.Settings
import Halvex.Shell

// The settings: preferences, desktop and about sections and the reset, with the language list
// and the legal pages pushed inside the sheet. The content of a 460 x 560 sheet.
FocusScope {
    id: sheet

    required property AppSettings settings

    // "Done": the presenter closes the sheet.
    signal done()

    objectName: "settingsSheet"
    implicitWidth: 460
    implicitHeight: 560

    // The control that opened each pushed page, with the reason it had the focus for: it takes
    // the focus back as its page goes, so Tab goes on from there.
    property var openers: []

    function openPage(page, properties) {
        const opener = sheet.Window.activeFocusItem
        sheet.openers.push(opener && opener.activeFocusOnTab
                           ? { item: opener, reason: opener.focusReason }
                           : null)
        stack.push(page, properties)
    }

    function goBack() {
        const opener = sheet.openers.pop()
        stack.pop()
        if (opener && opener.item)
            opener.item.forceActiveFocus(opener.reason)
    }

    SettingsSheetModel {
        id: sheetModel
        settings: sheet.settings
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 52

        AbstractButtonBase {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            visible: stack.depth > 1
            Accessible.name: LocalizationManager.translate("Settings")
            onClicked: sheet.goBack()

            background: Rectangle {
                radius: 8
                color: backButton.hovered ? Theme.cardFill : "transparent"
                FocusRing {
                    radius: parent.radius
                    fill: parent.color
                    visible: backButton.visualFocus
                }
            }
            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    name: "chevron.left"
                    size: 17
                    color: Theme.accent
                }
            }
        }

        Text {
            // As far from each edge as the wider of the buttons beside it reaches, so that it
            // stays centred and clear of both, with all the room the buttons leave.
            readonly property real sideWidth: Math.max(
                backButton.visible ? backButton.x + backButton.width : 0,
                doneButton.visible ? header.width - doneButton.x : 0) + 8

            objectName: "navigationTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * sideWidth
            horizontalAlignment: Text.AlignHCenter
            text: stack.currentItem ? stack.currentItem.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Qt.application.font.family
            font.pixelSize: 15
            font.weight: Font.Bold
            color: Theme.textPrimary
            Accessible.role: Accessible.TitleBar
            Accessible.name: text
        }

        AbstractButtonBase {
            id: doneButton
            objectName: "doneButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: doneLabel.implicitWidth + 20
            implicitHeight: 30
            visible: stack.depth === 1
            Accessible.name: doneLabel.text
            onClicked: sheet.done()

            background: Rectangle {
                radius: 8
                color: doneButton.hovered ? Theme.cardFill : "transparent"
                FocusRing {
                    radius: parent.radius
                    fill: parent.color
                    visible: doneButton.visualFocus
                }
            }
            contentItem: Text {
                id: doneLabel
                text: LocalizationManager.translate("Done")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: Qt.application.font.family
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.accent
            }
        }
    }

    StackView {
        id: stack
        objectName: "settingsStack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        clip: true
        focus: true
        initialItem: rootPage
    }

    Component {
        id: rootPage

        ScrollPage {
            objectName: "settingsRootPage"
            title: LocalizationManager.translate("Settings")
            contentHeight: sections.implicitHeight + 40

            ColumnLayout {
                id: sections
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 22

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    SectionCaption {
                        text: LocalizationManager.translate("PREFERENCES")
                    }
                    LanguageLinkCard {
                        objectName: "languageRow"
                        Layout.fillWidth: true
                        title: LocalizationManager.translate("Language")
                        subtitle: LocalizationManager.translate("Display language of the app")
                        value: sheetModel.languageValue
                        onClicked: sheet.openPage(languagePage, {})
                    }
                    SettingCard {
                        Layout.fillWidth: true
                        title: LocalizationManager.translate("Appearance")
                        subtitle: LocalizationManager.translate("Default look of the app")
                        ValueMenu {
                            objectName: "appearanceMenu"
                            title: LocalizationManager.translate("Appearance")
                            label: sheetModel.appearanceName
                            items: sheetModel.appearanceItems
                            onChosen: function(value) { sheet.settings.appearance = value }
                        }
                    }
                    SettingCard {
                        Layout.fillWidth: true
                        title: LocalizationManager.translate("Protocol")
                        subtitle: LocalizationManager.translate("Networks shown in the list")
                        ValueMenu {
                            objectName: "protocolMenu"
                            title: LocalizationManager.translate("Protocol")
                            label: sheetModel.protocolName
                            items: sheetModel.protocolItems
                            onChosen: function(value) { sheet.settings.protocolFilter = value }
                        }
                    }
                    ToggleCard {
                        objectName: "autoReconnectCard"
                        Layout.fillWidth: true
                        title: LocalizationManager.translate("Auto-Reconnect")
                        subtitle: LocalizationManager.translate("Stay protected when your network changes")
                        checked: sheet.settings.onDemandEnabled
                        control.objectName: "autoReconnectSwitch"
                        onToggled: function(on) { sheet.settings.onDemandEnabled = on }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    SectionCaption {
                        text: LocalizationManager.translate("DESKTOP")
                    }
                    ToggleCard {
                        objectName: "launchAtLoginCard"
                        Layout.fillWidth: true
                        title: LocalizationManager.translate("Launch at Login")
                        subtitle: LocalizationManager.translate("Open Halvex VPN automatically when you sign in")
                        checked: sheetModel.launchAtLogin
                        control.objectName: "launchAtLoginSwitch"
                        onToggled: function(on) { sheetModel.launchAtLogin = on }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    SectionCaption {
                        text: LocalizationManager.translate("ABOUT")
                    }
                    LinkCard {
                        objectName: "privacyLink"
                        Layout.fillWidth: true
                        symbol: "hand.raised.fill"
                        title: LocalizationManager.translate("Privacy Policy")
                        onClicked: sheet.openPage(legalPage, { page: LegalPageModel.Privacy })
                    }
                    LinkCard {
                        objectName: "termsLink"
                        Layout.fillWidth: true
                        symbol: "doc.text.fill"
                        title: LocalizationManager.translate("Terms of Service")
                        onClicked: sheet.openPage(legalPage, { page: LegalPageModel.Terms })
                    }
                    LinkCard {
                        objectName: "helpLink"
                        Layout.fillWidth: true
                        symbol: "questionmark.circle.fill"
                        title: LocalizationManager.translate("Help & Support")
                        onClicked: sheet.openPage(legalPage, { page: LegalPageModel.Help })
                    }
                    SettingCard {
                        Layout.fillWidth: true
                        title: LocalizationManager.translate("Version")
                        subtitle: "Halvex VPN"
                        Text {
                            objectName: "versionText"
                            text: sheetModel.versionText
                            textFormat: Text.PlainText
                            font: Theme.font(Font.DemiBold, 15)
                            color: Theme.textSecondary
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }

                AbstractButtonBase {
                    id: resetButton
                    objectName: "resetButton"
                    Layout.fillWidth: true
                    implicitHeight: resetLabel.implicitHeight + 28
                    Accessible.name: resetLabel.text
                    onClicked: sheetModel.resetPreferences()

                    background: Rectangle {
                        radius: 14
                        color: Theme.cardFill
                        FocusRing {
                            radius: parent.radius
                            fill: parent.color
                            visible: resetButton.visualFocus
                        }
                    }
                    contentItem: Text {
                        id: resetLabel
                        text: LocalizationManager.translate("Reset Preferences")
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font: Theme.font(Font.DemiBold, 15)
                        color: Theme.danger
                    }
                }
            }
        }
    }

    Component {
        id: languagePage
        LanguageSettingsView {}
    }

    Component {
        id: legalPage
        LegalPageView {}
    }
}
