import QtQuick
import Halvex.Core

// The keyboard focus ring of every control, in two lines: the outer one stands out from what
// surrounds the control, the inner one from the control's own fill, in both appearances. It
// covers its parent, `outset` beyond its edge; on a control drawn as text alone it goes round
// the text instead, clear of the glyphs.
RingLines {
    id: ring

    // The control's fill under the inner line; both ends of a gradient.
    property color fill: "transparent"
    property color fillEnd: fill
    // What lies around the control, under the outer line.
    property color surround: Theme.backdropTop
    property real outset: 0
    // The text (or text and symbol) of a control without a fill, the ring's parent or one of its
    // children, which the ring goes round instead of its parent.
    property Item around: null
    // How far the ring stands off that text: as far as a filled button's ring reaches beyond
    // the fill.
    readonly property real textClearance: 3

    lineWidth: 1.5
    outerColor: Theme.focusRingLine([], surround)
    innerColor: Theme.focusRingLine([fill, fillEnd], surround)

    anchors.fill: around ? around : parent
    anchors.margins: around ? -(textClearance + 2 * lineWidth) : -outset
}
