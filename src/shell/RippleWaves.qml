import QtQuick
import Halvex.Core
import Halvex.Shell

// Rings that grow out of the base size while they fade, one after another; they follow the
// clock frame by frame, but only while they are on screen in a window that can be seen. They are
// made when they first show.
Item {
    id: root

    property color tint: "black"
    property int ringCount: 3
    property real baseSize: 150
    property real period: 2.8
    readonly property alias schedule: schedule

    implicitWidth: baseSize
    implicitHeight: baseSize

    RippleSchedule {
        id: schedule
        objectName: "rippleSchedule"
        ringCount: root.ringCount
        period: root.period
        running: root.visible && root.opacity > 0 && root.WindowExposure.exposed
    }

    Repeater {
        model: schedule.madeRingCount

        Rectangle {
            id: ring

            required property int index

            objectName: "rippleRing"
            anchors.centerIn: parent
            width: root.baseSize
            height: root.baseSize
            radius: root.baseSize / 2
            color: "transparent"
            border.width: root.schedule.lineWidth
            border.color: root.tint
            Component.onCompleted: root.schedule.placeRing(ring.index, ring)
        }
    }
}
