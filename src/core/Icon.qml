import QtQuick

// A system symbol of the design, drawn from the icon table in `color` at `size` points.
Image {
    id: icon

    required property string name
    property color color: "black"
    property real size: 15

    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio), Math.ceil(size * Screen.devicePixelRatio))
    source: name ? "image://symbol/" + name + "?" + icon.color.toString() : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.ignored: true
}
