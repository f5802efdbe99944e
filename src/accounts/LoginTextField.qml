import QtQuick
import QtQuick.Controls.Basic
import Halvex.Core

// A borderless text field over its own placeholder, which shows while the field is empty.
TextField {
    id: field

    property string placeholder
    property font placeholderFont

    padding: 0
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.textPrimary
    selectionColor: Qt.alpha(Theme.textPrimary, 0.25)
    selectedTextColor: Theme.textPrimary
    background: Text {
        text: field.placeholder
        textFormat: Text.PlainText
        visible: field.length === 0
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: field.placeholderFont
        color: Theme.textSecondary
    }
    Accessible.role: Accessible.EditableText
}
