import QtQuick
import QtQuick.Controls.Basic
import Halvex.Core

// A plain button of the sign-in screen: reached with Tab, worked with Space, Return or Enter or
// by an assistive tool's Press, and ringed while it has the keyboard focus.
AbstractButton {
    id: button

    // Corner radius of the button's shape, which the focus ring follows.
    property real focusRadius: 14
    // How far the ring stands outside the button; a button at a window's edge draws it inside.
    property real focusOutset: 3
    // A link drawn as text alone: the ring goes round its content, clear of the glyphs, with
    // corners of `focusRadius`.
    property bool textLink: false
    // What the ring borders on: the button's fill (both ends of a gradient) and its surroundings.
    property color focusFill: "transparent"
    property color focusFillEnd: focusFill
    property color focusSurround: Theme.backdropTop

    focusPolicy: Qt.StrongFocus
    padding: 0
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
    Accessible.onPressAction: clicked()

    background: null

    FocusRing {
        around: button.textLink ? button.contentItem : null
        outset: button.focusOutset
        radius: button.textLink ? button.focusRadius : button.focusRadius + button.focusOutset
        fill: button.focusFill
        fillEnd: button.focusFillEnd
        surround: button.focusSurround
        visible: button.visualFocus
    }
}
