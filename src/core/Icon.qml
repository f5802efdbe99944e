import QtQuick

// A system symbol of the design, drawn from the icon table in `color` at `size` points.
PointImage {
    id: icon

    required property string name
    property color color: "black"

    source: name ? "image://symbol/" + name + "?" + icon.color.toString() : ""
}
