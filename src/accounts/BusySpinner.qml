import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Halvex.Core

// An indeterminate spinner in one colour: a three-quarter ring turning while it is shown.
BusyIndicator {
    id: spinner

    property color color: "white"

    padding: 0
    running: visible
    implicitWidth: 20
    implicitHeight: 20
    // The control it turns in says that it is busy.
    Accessible.ignored: true

    contentItem: Shape {
        id: ring

        readonly property real lineWidth: Math.max(2, width / 9)

        ShapePath {
            strokeColor: spinner.color
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.lineWidth) / 2
                radiusY: (ring.height - ring.lineWidth) / 2
                startAngle: -90
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.running && spinner.WindowExposure.exposed
        }
    }
}
