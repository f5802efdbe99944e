import QtQuick
import Halvex.Core

// A plain button without a bezel: reachable with Tab, worked with Space and Enter or by an
// assistive tool's Press, and dimmed a little while pressed.
ButtonTemplate {
    id: button

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 0
    opacity: pressed ? 0.7 : 1
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Accessible.onPressAction: button.clicked()
}
