import QtQuick
import Halvex.Shell

// Sign-in or the main content, cross-faded; wires the account manager each time it is shown.
Item {
    id: root

    required property QtObject model
    required property QtObject auth
    required property Window host

    // The main content has faded in fully.
    readonly property bool mainSettled: controller.showMain && mainContent.opacity === 1

    objectName: "rootView"

    RootViewController {
        id: controller
        model: root.model
        auth: root.auth
    }

    Component.onCompleted: controller.startUp()

    Loader {
        id: mainContent
        objectName: "mainContent"
        anchors.fill: parent
        active: controller.showMain || opacity > 0
        opacity: controller.showMain ? 1 : 0
        visible: opacity > 0
        // The screen that fades out takes no more input.
        enabled: controller.showMain
        Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
        sourceComponent: MacContentView {
            model: root.model
            auth: root.auth
            host: root.host
            settled: root.mainSettled
            leaving: !controller.showMain
        }
    }

    Loader {
        id: signIn
        objectName: "signInContent"
        anchors.fill: parent
        active: !controller.showMain || opacity > 0
        opacity: controller.showMain ? 0 : 1
        visible: opacity > 0
        enabled: !controller.showMain
        Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
        // Named by its file, so a start that shows the main content compiles none of it.
        Component.onCompleted: setSource(Qt.resolvedUrl("../Accounts/LoginView.qml"),
                                         { auth: root.auth, model: root.model })
    }
}
