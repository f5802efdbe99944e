import QtQuick
import Halvex.Core

// The indeterminate circular progress indicator: twelve spokes fading round the circle, tinted.
Item {
    id: root

    property color color: "black"
    property real diameter: 32
    property bool running: true

    readonly property bool turning: running && visible && opacity > 0 && WindowExposure.exposed

    implicitWidth: diameter
    implicitHeight: diameter
    // The control it turns in says that it is busy.
    Accessible.ignored: true

    Item {
        id: wheel

        anchors.fill: parent

        Repeater {
            model: 12

            Rectangle {
                id: spoke

                required property int index

                x: (wheel.width - spoke.width) / 2
                y: 0
                width: root.diameter * 0.09
                height: root.diameter * 0.28
                radius: spoke.width / 2
                color: root.color
                opacity: 0.15 + 0.85 * spoke.index / 11
                transform: Rotation {
                    origin.x: spoke.width / 2
                    origin.y: wheel.height / 2
                    angle: spoke.index * 30
                }
            }
        }

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.turning
        }
    }
}
