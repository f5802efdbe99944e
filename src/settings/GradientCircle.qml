import QtQuick
import QtQuick.Shapes
import Halvex.Core

// A circle filled with the accent gradient, from the top-leading to the bottom-trailing edge.
Shape {
    id: circle

    ShapePath {
        strokeColor: "transparent"
        strokeWidth: 0
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: circle.width
            y2: circle.height
            GradientStop { position: 0; color: Theme.accent }
            GradientStop { position: 1; color: Theme.accentDeep }
        }
        startX: circle.width / 2
        startY: 0
        PathArc {
            x: circle.width / 2
            y: circle.height
            radiusX: circle.width / 2
            radiusY: circle.height / 2
        }
        PathArc {
            x: circle.width / 2
            y: 0
            radiusX: circle.width / 2
            radiusY: circle.height / 2
        }
    }
}
