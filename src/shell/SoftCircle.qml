import QtQuick
import QtQuick.Shapes
import Halvex.Shell

// A blurred filled circle (innerRadius 0) or ring in one colour, centred on the item's centre:
// glows and shadows, drawn as a radial gradient instead of a live blur.
Item {
    id: root

    property color color: "black"
    property real innerRadius: 0
    property real outerRadius: 0
    property real blur: 0

    implicitWidth: 2 * profile.extent
    implicitHeight: 2 * profile.extent

    BlurProfile {
        id: profile
        innerRadius: root.innerRadius
        outerRadius: root.outerRadius
        blur: root.blur
    }

    Shape {
        anchors.centerIn: parent
        width: 2 * profile.extent
        height: 2 * profile.extent

        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: profile.extent
                centerY: profile.extent
                centerRadius: profile.extent
                focalX: profile.extent
                focalY: profile.extent
                GradientStop { position: profile.positions[0]; color: Qt.alpha(root.color, root.color.a * profile.alphas[0]) }
                GradientStop { position: profile.positions[1]; color: Qt.alpha(root.color, root.color.a * profile.alphas[1]) }
                GradientStop { position: profile.positions[2]; color: Qt.alpha(root.color, root.color.a * profile.alphas[2]) }
                GradientStop { position: profile.positions[3]; color: Qt.alpha(root.color, root.color.a * profile.alphas[3]) }
                GradientStop { position: profile.positions[4]; color: Qt.alpha(root.color, root.color.a * profile.alphas[4]) }
                GradientStop { position: profile.positions[5]; color: Qt.alpha(root.color, root.color.a * profile.alphas[5]) }
                GradientStop { position: profile.positions[6]; color: Qt.alpha(root.color, root.color.a * profile.alphas[6]) }
                GradientStop { position: profile.positions[7]; color: Qt.alpha(root.color, root.color.a * profile.alphas[7]) }
            }
            PathAngleArc {
                centerX: profile.extent
                centerY: profile.extent
                radiusX: profile.extent
                radiusY: profile.extent
                sweepAngle: 360
            }
        }
    }
}
