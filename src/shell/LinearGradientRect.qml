import QtQuick
import QtQuick.Shapes

// A rounded rectangle filled with a linear gradient from the top-leading to the bottom-trailing
// corner; one colour where both ends are the same.
Shape {
    id: shape

    property real radius: 0
    property color startColor: "black"
    property color endColor: startColor
    readonly property real corner: Math.min(radius, width / 2, height / 2)

    ShapePath {
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: 0; y1: 0
            x2: shape.width; y2: shape.height
            GradientStop { position: 0; color: shape.startColor }
            GradientStop { position: 1; color: shape.endColor }
        }
        startX: shape.corner; startY: 0
        PathLine { x: shape.width - shape.corner; y: 0 }
        PathArc { x: shape.width; y: shape.corner; radiusX: shape.corner; radiusY: shape.corner }
        PathLine { x: shape.width; y: shape.height - shape.corner }
        PathArc { x: shape.width - shape.corner; y: shape.height; radiusX: shape.corner; radiusY: shape.corner }
        PathLine { x: shape.corner; y: shape.height }
        PathArc { x: 0; y: shape.height - shape.corner; radiusX: shape.corner; radiusY: shape.corner }
        PathLine { x: 0; y: shape.corner }
        PathArc { x: shape.corner; y: 0; radiusX: shape.corner; radiusY: shape.corner }
    }
}
