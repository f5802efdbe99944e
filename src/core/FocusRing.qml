import QtQuick
import Halvex.Core

// The keyboard focus ring of every control, in two lines: the outer one stands out from what
// surrounds the control, the inner one from the control's own fill, in both appearances. It
// covers its parent, `outset` beyond its edge.
Item {
    id: ring

    // The control's fill under the inner line; both ends of a gradient.
    property color fill: "transparent"
    property color fillEnd: fill
    // What lies around the control, under the outer line.
    property color surround: Theme.backdropTop
    property real radius: 0
    property real outset: 0
    readonly property real lineWidth: 1.5
    readonly property color outerColor: Theme.focusRingLine([], surround)
    readonly property color innerColor: Theme.focusRingLine([fill, fillEnd], surround)

    anchors.fill: parent
    anchors.margins: -outset

    Rectangle {
        anchors.fill: parent
        radius: ring.radius
        color: "transparent"
        border.width: ring.lineWidth
        border.color: ring.outerColor
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: ring.lineWidth
        radius: Math.max(0, ring.radius - ring.lineWidth)
        color: "transparent"
        border.width: ring.lineWidth
        border.color: ring.innerColor
    }
}
