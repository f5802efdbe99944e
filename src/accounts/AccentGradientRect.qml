import QtQuick
import QtQuick.Shapes
import Halvex.Core

// A rounded rectangle filled from the accent at the top-leading corner to the deep accent at
// the bottom-trailing corner.
Shape {
    id: shape

    property real radius: 0
    readonly property real corner: Math.min(radius, width / 2, height / 2)

    ShapePath {
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: 0; y1: 0
            x2: shape.width; y2: shape.height
            GradientStop { position: 0; color: Theme.accent }
            GradientStop { position: 1; color: Theme.accentDeep }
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
