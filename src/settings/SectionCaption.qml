import QtQuick
import Halvex.Core

// The caption over a settings section.
Text {
    leftPadding: 4
    textFormat: Text.PlainText
    font: Theme.font(Font.Bold, 12, 1.1)
    color: Theme.textSecondary
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
