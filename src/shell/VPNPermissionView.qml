import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Shell

// The VPN-permission primer, the content of a 480 × 560 sheet: the turning globe, what the
// system is about to ask and why, and the choice to be asked now or later. While the request
// runs both buttons are blocked, and so is the sheet's dismissal (`requesting`).
Item {
    id: view

    required property QtObject model
    readonly property alias requesting: primer.requesting
    readonly property Item defaultButton: allowButton

    // Either button is done: the sheet closes.
    signal dismiss()

    objectName: "vpnPermissionView"
    implicitWidth: 480
    implicitHeight: 560

    PermissionPrimer {
        id: primer

        objectName: "permissionPrimer"
        onFinished: view.dismiss()
    }

    FontMetrics {
        id: bodyMetrics

        font: body.font
    }

    Backdrop {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 24
        }

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 190
            Layout.preferredHeight: 190
            Layout.bottomMargin: 24

            SoftCircle {
                anchors.centerIn: parent
                color: Qt.alpha(Theme.accent, 0.16)
                outerRadius: 75
                blur: 60
            }

            LoopingAnimationView {
                objectName: "primerGlobe"
                anchors.fill: parent
                name: "NetworkGlobe"
                speed: 1
            }
        }

        Text {
            objectName: "primerTitle"
            Layout.alignment: Qt.AlignHCenter
            text: primer.title
            textFormat: Text.PlainText
            font: Theme.font(Font.Bold, 27)
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            id: body

            objectName: "primerBody"
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.leftMargin: 34
            Layout.rightMargin: 34
            text: primer.body
            textFormat: Text.PlainText
            font: Theme.font(Font.Medium, 15)
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.ceil(bodyMetrics.lineSpacing) + 3
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 28
        }

        AbstractButtonBase {
            id: allowButton

            objectName: "allowButton"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: allowLabel.implicitWidth + 56
            implicitHeight: 46
            enabled: primer.buttonsEnabled
            opacity: !enabled ? 0.7 : pressed ? 0.7 : 1
            Accessible.name: primer.allowLabel
            AccessibleState.busy: primer.showsSpinner
            onClicked: primer.allow(view.model)

            background: Item {
                LinearGradientRect {
                    anchors.fill: parent
                    radius: height / 2
                    startColor: Theme.accent
                    endColor: Theme.accentDeep
                }
                FocusRing {
                    outset: 3
                    visible: allowButton.visualFocus
                    radius: height / 2
                    fill: Theme.accent
                    fillEnd: Theme.accentDeep
                }
            }

            contentItem: Item {
                Row {
                    id: allowLabel

                    anchors.centerIn: parent
                    spacing: 8

                    Spinner {
                        objectName: "allowSpinner"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: primer.showsSpinner
                        running: visible
                        diameter: 16
                        color: "white"
                    }
                    Text {
                        objectName: "allowLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: primer.allowLabel
                        textFormat: Text.PlainText
                        font: Theme.font(Font.DemiBold, 15)
                        color: "white"
                    }
                }
            }
        }

        AbstractButtonBase {
            id: notNowButton

            objectName: "notNowButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 14
            implicitWidth: notNowLabel.implicitWidth + 16
            implicitHeight: notNowLabel.implicitHeight + 8
            enabled: primer.buttonsEnabled
            opacity: !enabled ? 0.7 : pressed ? 0.7 : 1
            Accessible.name: primer.notNowLabel
            onClicked: view.dismiss()

            contentItem: Item {
                Text {
                    id: notNowLabel

                    anchors.centerIn: parent
                    text: primer.notNowLabel
                    textFormat: Text.PlainText
                    font: Theme.font(Font.DemiBold, 15)
                    color: Theme.textSecondary
                }
                FocusRing {
                    around: notNowLabel
                    radius: 6
                    visible: notNowButton.visualFocus
                }
            }
        }

        Text {
            objectName: "primerHint"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            text: primer.hint
            textFormat: Text.PlainText
            font: Theme.font(Font.Normal, 12)
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 20
        }
    }
}
