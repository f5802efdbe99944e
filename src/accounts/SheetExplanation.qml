import QtQuick
import QtQuick.Layouts
import Halvex.Core

// The explanation at the top of an edit sheet's content.
Text {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    font: Theme.font(Font.Normal, 13)
    color: Theme.textSecondary
}
