import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Halvex.Core

// An indeterminate progress indicator: an open ring in `color` that turns while it is on screen.
T.BusyIndicator {
    id: control

    property color color: "black"
    property real size: 16
    // False while a list has scrolled it out of sight: it stays visible but need not turn.
    property bool inView: true

    implicitWidth: size
    implicitHeight: size
    running: inView && visible && WindowExposure.exposed
    Accessible.ignored: true

    contentItem: Shape {
        implicitWidth: control.size
        implicitHeight: control.size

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
