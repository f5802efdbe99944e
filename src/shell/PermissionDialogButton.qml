import QtQuick
import QtQuick.Controls.Basic
import Halvex.Core

// A button of the system's question: the stock look, with the program's own focus ring.
Button {
    id: button

    Accessible.name: text
    Accessible.onPressAction: clicked()
    // A key held down since before the question opened repeats into it, and answers nothing.
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) clicked() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) clicked() }
    Keys.onSpacePressed: event => event.accepted = event.isAutoRepeat
    Keys.onReleased: event => event.accepted = event.isAutoRepeat

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 40
        color: button.down ? button.palette.mid
                           : button.highlighted ? button.palette.dark : button.palette.button

        FocusRing {
            fill: parent.color
            surround: Theme.background
            visible: button.visualFocus
        }
    }
}
