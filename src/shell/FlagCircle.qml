import QtQuick
import QtQuick.Shapes
import Halvex.Core
import Halvex.Shell

// A flag emoji in a glossy round badge of `diameter` points; the same look in light and dark.
Item {
    id: root

    // Normally two regional-indicator symbols, or the globe emoji; shown as written.
    property string flag
    property real diameter: 34

    implicitWidth: diameter
    implicitHeight: diameter
    Accessible.ignored: true

    // The badge's shadow follows what it covers: faint under the translucent glass and its rim,
    // full under the emoji. Every badge of a size looks the same: its pictures are shared.
    SoftCircle {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        shared: true
        color: Qt.rgba(0, 0, 0, 0.28 * 0.3)
        outerRadius: root.diameter / 2
        blur: 3
    }

    SoftCircle {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        shared: true
        color: Qt.rgba(0, 0, 0, 0.28)
        outerRadius: root.diameter * 0.22
        blur: 3
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: root.diameter
                y2: root.diameter
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.16) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.03) }
            }
            PathAngleArc {
                centerX: root.diameter / 2
                centerY: root.diameter / 2
                radiusX: root.diameter / 2
                radiusY: root.diameter / 2
                sweepAngle: 360
            }
        }

        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 0
                centerY: 0
                centerRadius: root.diameter * 0.9
                focalX: 0
                focalY: 0
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.22) }
                GradientStop { position: 1; color: "transparent" }
            }
            PathAngleArc {
                centerX: root.diameter / 2
                centerY: root.diameter / 2
                radiusX: root.diameter / 2
                radiusY: root.diameter / 2
                sweepAngle: 360
            }
        }
    }

    EmojiText {
        objectName: "flagText"
        anchors.centerIn: parent
        text: root.flag
        family: "Noto Color Emoji"
        pixelSize: Math.max(1, Math.round(root.diameter * 0.56))
    }

    GradientRing {
        anchors.fill: parent
        shared: true
        diameter: root.diameter
        lineWidth: 1
        startColor: Qt.rgba(1, 1, 1, 0.45)
        endColor: Qt.rgba(1, 1, 1, 0.06)
    }
}
