import QtQuick
import Halvex.Core
import Halvex.Connection

// The VPN-permission primer as a sheet of the main window, 480 x 560. It cannot be dismissed
// while the request runs; however it goes, also with the main content, the model's flag falls.
SheetWindow {
    id: sheet

    required property AppModel model

    objectName: "vpnPrimeSheet"
    title: LocalizationManager.translate("Allow VPN access")
    sheetWidth: 480
    sheetHeight: 560
    dismissible: !primer.requesting
    defaultButton: primer.defaultButton
    Component.onDestruction: sheet.model.showVPNPrime = false

    VPNPermissionView {
        id: primer

        anchors.fill: parent
        model: sheet.model
        onDismiss: sheet.dismissed()
    }
}
