import QtQuick

// An image `size` points square: laid out at that size on every screen, and drawn at the
// window's pixel ratio, so it is as sharp as the screen allows and never larger.
Item {
    id: root

    property url source
    property real size: 15

    // An Image takes its implicit size from the pixels it loaded, which only approximate
    // points at a fractional ratio: the layout reads the points from here instead.
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Image {
        anchors.fill: parent
        // In points: Qt Quick asks for this times the window's pixel ratio, again when the
        // window moves to a screen of another ratio.
        sourceSize: Qt.size(root.size, root.size)
        source: root.source
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
