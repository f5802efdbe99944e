import QtQuick
import QtQuick.Layouts
import Halvex.Core

// The account manager's error text under a sheet's content, as received.
Text {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    font: Theme.font(Font.Normal, 13)
    color: Theme.danger
}
