import QtQuick
import QtQuick.Shapes

// A circle's outline of `lineWidth` lying inside its edge, painted with a linear gradient from
// the top-leading to the bottom-trailing corner.
Shape {
    id: root

    property real diameter: 0
    property real lineWidth: 1
    property color startColor: "black"
    property color endColor: startColor

    readonly property real radius: diameter / 2

    implicitWidth: diameter
    implicitHeight: diameter

    ShapePath {
        strokeColor: "transparent"
        fillRule: ShapePath.OddEvenFill
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: root.diameter
            y2: root.diameter
            GradientStop { position: 0; color: root.startColor }
            GradientStop { position: 1; color: root.endColor }
        }
        PathAngleArc {
            centerX: root.radius
            centerY: root.radius
            radiusX: root.radius
            radiusY: root.radius
            sweepAngle: 360
        }
        PathAngleArc {
            centerX: root.radius
            centerY: root.radius
            radiusX: Math.max(0, root.radius - root.lineWidth)
            radiusY: Math.max(0, root.radius - root.lineWidth)
            sweepAngle: 360
            moveToStart: true
        }
    }
}
