import QtQuick
import QtQuick.Shapes
import Halvex.Core

// An indeterminate progress indicator: an open ring in `color` that turns while it is on screen.
Item {
    id: control

    property color color: "black"
    property real size: 16
    // False while a list has scrolled it out of sight: it stays visible but need not turn.
    property bool inView: true
    readonly property bool running: inView && visible && WindowExposure.exposed

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Shape {
        anchors.fill: parent

        ShapePath {
            id: ring

            strokeColor: control.color
            strokeWidth: Math.max(1.5, control.size / 9)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: control.size / 2
                centerY: control.size / 2
                radiusX: (control.size - ring.strokeWidth) / 2
                radiusY: (control.size - ring.strokeWidth) / 2
                startAngle: 0
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: control.running
        }
    }
}
