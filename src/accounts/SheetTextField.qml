import QtQuick
import Halvex.Core

// A text field of the edit sheets: Public Sans on a rounded card, 50 points high.
Rectangle {
    id: box

    property alias text: field.text
    property alias inputName: field.objectName
    property alias inputMethodHints: field.inputMethodHints
    required property string placeholder
    // What assistive tools call the field.
    property string fieldName: placeholder

    signal textEdited(string text)

    function focusField() {
        field.forceActiveFocus()
    }

    implicitHeight: 50
    radius: 14
    color: Theme.cardFill

    FocusRing {
        radius: box.radius
        fill: box.color
        visible: field.activeFocus
    }

    LoginTextField {
        id: field

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        placeholder: box.placeholder
        placeholderFont: Theme.font(Font.Normal, 15)
        font: Theme.font(Font.Normal, 15)
        inputMethodHints: Qt.ImhNoPredictiveText
        Accessible.name: box.fieldName
        onTextEdited: box.textEdited(text)
    }
}
