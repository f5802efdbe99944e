import QtQuick
import QtQuick.Layouts
import Halvex.Core
import Halvex.Accounts

// The sign-in form: the e-mail step or the code step, the error line and the guest link.
Column {
    id: form

    required property LoginViewModel login

    spacing: 14

    // The e-mail step: address row, divider and the two providers, straight in the form.
    Rectangle {
        objectName: "loginEmailRow"
        visible: !form.login.codeStep
        width: form.width
        height: 54
        radius: 14
        color: Theme.cardFill
        FocusRing {
            radius: parent.radius
            fill: parent.color
            visible: emailField.activeFocus
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 10

            Icon {
                name: "envelope.fill"
                size: 15
                color: Theme.textSecondary
            }

            LoginTextField {
                id: emailField

                objectName: "loginEmailField"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: form.login.email
                onTextEdited: form.login.email = text
                onAccepted: form.login.send()
                placeholder: form.login.emailPlaceholder
                placeholderFont: Theme.font(Font.Normal, 16)
                font: Theme.font(Font.Normal, 16)
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    | Qt.ImhNoPredictiveText
                Accessible.name: form.login.emailFieldName
            }

            LoginSendButton {
                objectName: "loginSendButton"
                enabled: form.login.sendEnabled
                busy: form.login.busy
                opacity: form.login.sendOpacity
                Accessible.name: form.login.sendButtonName
                onClicked: form.login.send()
            }
        }
    }

    RowLayout {
        objectName: "loginDivider"
        visible: !form.login.codeStep
        width: form.width
        height: implicitHeight + 4
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Theme.stroke
        }

        Text {
            text: form.login.orText
            textFormat: Text.PlainText
            font: Theme.font(Font.DemiBold, 12)
            color: Theme.textSecondary
        }

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Theme.stroke
        }
    }

    RowLayout {
        visible: !form.login.codeStep
        width: form.width
        spacing: 12

        LoginProviderButton {
            objectName: "loginGoogleButton"
            Layout.fillWidth: true
            enabled: form.login.providersEnabled
            title: form.login.googleTitle
            onClicked: form.login.signInWithGoogle()

            PointImage {
                size: 18
                source: "qrc:/halvex/images/GoogleG.svg"
            }
        }

        LoginProviderButton {
            objectName: "loginAppleButton"
            Layout.fillWidth: true
            enabled: form.login.providersEnabled
            title: form.login.appleTitle
            onClicked: form.login.signInWithApple()

            Icon {
                name: "applelogo"
                size: 17
                color: Theme.textPrimary
            }
        }
    }

    // The code step.
    Column {
        id: codeStep

        objectName: "loginCodeStep"
        visible: form.login.codeStep
        width: form.width
        spacing: 12
        onVisibleChanged: if (visible) codeField.forceActiveFocus()
        Component.onCompleted: if (visible) codeField.forceActiveFocus()

        Connections {
            target: form.login
            function onCodeRejected() { codeField.forceActiveFocus() }
        }

        Rectangle {
            objectName: "loginCodeRow"
            width: parent.width
            height: 54
            radius: 14
            color: Theme.cardFill
            FocusRing {
                radius: parent.radius
                fill: parent.color
                visible: codeField.activeFocus
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10

                Icon {
                    name: "lock.fill"
                    size: 15
                    color: Theme.textSecondary
                }

                LoginTextField {
                    id: codeField

                    objectName: "loginCodeField"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: form.login.code
                    onTextEdited: form.login.code = text
                    placeholder: form.login.codePlaceholder
                    placeholderFont: Theme.font(Font.Normal, 16)
                    font: Theme.font(Font.DemiBold, 18, 4)
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    Accessible.name: form.login.codePlaceholder
                }
            }
        }

        LoginPrimaryButton {
            objectName: "loginVerifyButton"
            width: parent.width
            enabled: form.login.verifyEnabled
            busy: form.login.busy
            title: form.login.verifyTitle
            symbol: "checkmark"
            opacity: form.login.primaryOpacity
            onClicked: form.login.verify()
        }

        // An accent link, 2 points below the verify button.
        Item {
            width: parent.width
            height: differentEmailButton.height + 2

            LoginButton {
                id: differentEmailButton

                objectName: "loginDifferentEmailButton"
                y: 2
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 5
                bottomPadding: 5
                textLink: true
                focusRadius: 6
                Accessible.name: differentEmail.text
                onClicked: form.login.useDifferentEmail()

                contentItem: Text {
                    id: differentEmail

                    text: form.login.differentEmailText
                    textFormat: Text.PlainText
                    font: Theme.font(Font.Medium, 14)
                    color: differentEmailButton.down ? Qt.alpha(Theme.accent, 0.6) : Theme.accent
                }
            }
        }
    }

    Text {
        objectName: "loginError"
        visible: form.login.showsError
        width: form.width
        topPadding: 2
        text: form.login.errorText
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.font(Font.Medium, 13)
        color: Theme.danger
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        visible: form.login.showsGuestLink
        width: form.width
        height: guestLink.height + 6

        LoginButton {
            id: guestLink

            objectName: "loginGuestLink"
            y: 6
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 8
            bottomPadding: 8
            textLink: true
            focusRadius: 6
            Accessible.name: guestText.text
            onClicked: form.login.continueWithoutAccount()

            contentItem: Text {
                id: guestText

                text: form.login.guestLinkText
                textFormat: Text.PlainText
                font: {
                    const face = Theme.font(Font.DemiBold, 14);
                    face.underline = true;
                    return face;
                }
                color: Theme.textSecondary
            }
        }
    }
}
