import QtQuick
import Halvex.Core
import Halvex.Accounts
import Halvex.Connection

// The account sheet of the main window, 460 x 620: made as it opens, so the screen fetches
// the account and the devices each time it appears.
SheetWindow {
    id: sheet

    required property AppModel model
    required property AuthManager auth

    objectName: "accountSheetWindow"
    title: LocalizationManager.translate("Account")
    sheetWidth: 460
    sheetHeight: 620

    AccountView {
        anchors.fill: parent
        model: sheet.model
        auth: sheet.auth
        onDismissRequested: sheet.dismissed()
    }
}
