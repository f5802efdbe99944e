import QtQuick
import QtQuick.Shapes
import Halvex.Core
import Halvex.Shell

// A red disc with a turning network glyph and a breathing halo: the location pill's icon while
// no node is chosen. Both animations start over each time a globe is made.
Item {
    id: root

    property real diameter: 34
    // The glyph's turn in degrees and the halo's breath from 0 to 1: interface state.
    property real spin
    property real pulse

    readonly property bool onScreen: visible && WindowExposure.exposed

    implicitWidth: diameter
    implicitHeight: diameter

    Accessible.role: Accessible.Graphic
    Accessible.name: LocalizationManager.translate("Select a location")

    NumberAnimation on spin {
        objectName: "globeSpin"
        from: 0
        to: 360
        duration: 7000
        loops: Animation.Infinite
        running: root.onScreen
    }

    SequentialAnimation on pulse {
        objectName: "globePulse"
        loops: Animation.Infinite
        running: root.onScreen

        NumberAnimation { from: 0; to: 1; duration: 1600; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 1600; easing.type: Easing.InOutQuad }
    }

    SoftCircle {
        anchors.centerIn: parent
        color: Theme.accent
        outerRadius: root.diameter / 2
        blur: 3 + 6 * root.pulse
        opacity: 0.25 + 0.4 * root.pulse
    }

    Shape {
        objectName: "globeDisc"
        anchors.fill: parent

        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: root.diameter
                y2: root.diameter
                GradientStop { position: 0; color: Theme.accent }
                GradientStop { position: 1; color: Theme.accentDeep }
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

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.35)
        scale: 1 + 0.14 * root.pulse
        opacity: 0.8 * (1 - root.pulse)
    }

    Icon {
        anchors.centerIn: parent
        name: "point.3.filled.connected.trianglepath.dotted"
        color: "white"
        size: root.diameter * 0.52
        rotation: root.spin
    }
}
