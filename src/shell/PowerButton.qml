import QtQuick
import QtQuick.Shapes
import Halvex.Core
import Halvex.Connection
import Halvex.Shell

// The large round connect control: it shows the status through colour, glow, rings and icon,
// pulses while a connection is set up or taken down, sends out ripples while connecting and
// connected, and emits triggered() when clicked inside its circle.
ButtonTemplate {
    id: root

    // A VPNManager.Status.
    property int status: VPNManager.Status.disconnected
    // The phase of the glow's pulse, from 0 to 1: interface state, swinging while busy.
    property real pulse: 0
    readonly property alias look: look

    signal triggered()

    readonly property bool onScreen: visible && WindowExposure.exposed
    readonly property int statusDuration: look.metrics.statusDuration

    // The status values, eased over the status animation whenever the status changes.
    property color glowColor: look.glowColor
    property real glowOpacity: look.glowOpacity
    property real pulsedGlowOpacity: look.pulsedGlowOpacity
    property real pulsedGlowScale: look.pulsedGlowScale
    property color ringStartColor: look.ringStartColor
    property color ringEndColor: look.ringEndColor
    property color ringShadowColor: look.ringShadowColor
    property color iconStartColor: look.iconStartColor
    property color iconEndColor: look.iconEndColor
    property color statusColor: look.statusColor

    Behavior on glowColor { ColorAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
    Behavior on glowOpacity { NumberAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
    Behavior on pulsedGlowOpacity { NumberAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
    Behavior on pulsedGlowScale { NumberAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
    Behavior on ringStartColor { ColorAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
    Behavior on ringEndColor { ColorAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
    Behavior on ringShadowColor { ColorAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
    Behavior on iconStartColor { ColorAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
    Behavior on iconEndColor { ColorAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
    Behavior on statusColor { ColorAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }

    implicitWidth: look.metrics.size
    implicitHeight: look.metrics.size
    padding: 0
    focusPolicy: Qt.StrongFocus
    containmentMask: hitArea

    Accessible.role: Accessible.Button
    Accessible.name: look.accessibleName

    onClicked: root.triggered()
    Keys.onReturnPressed: root.triggered()
    Keys.onEnterPressed: root.triggered()
    Accessible.onPressAction: root.triggered()
    AccessibleState.busy: look.showsProgress

    PowerButtonModel {
        id: look
        status: root.status
        dark: Theme.dark
    }

    // The glow swings back and forth while busy and settles when the status comes to rest.
    SequentialAnimation {
        id: pulsing

        objectName: "pulsing"
        running: look.busy && root.onScreen
        loops: Animation.Infinite
        onRunningChanged: {
            if (running)
                return
            if (root.onScreen)
                settling.restart()
            else
                root.pulse = 0
        }

        NumberAnimation { target: root; property: "pulse"; to: 1; duration: look.metrics.pulseDuration; easing.type: Easing.InOutQuad }
        NumberAnimation { target: root; property: "pulse"; to: 0; duration: look.metrics.pulseDuration; easing.type: Easing.InOutQuad }
    }

    NumberAnimation {
        id: settling

        objectName: "settling"
        target: root
        property: "pulse"
        to: 0
        duration: look.metrics.pulseSettleDuration
        easing.type: Easing.OutQuad
    }

    background: null

    contentItem: Item {
        id: face

        objectName: "powerButtonFace"
        implicitWidth: look.metrics.size
        implicitHeight: look.metrics.size
        scale: root.pressed ? look.metrics.pressedScale : 1

        Behavior on scale { NumberAnimation { duration: look.metrics.pressResponse; easing.type: Easing.OutBack } }

        RippleWaves {
            id: ripples

            objectName: "ripples"
            anchors.centerIn: parent
            ringCount: look.metrics.rippleCount
            baseSize: look.metrics.rippleBaseSize
            period: look.metrics.ripplePeriod
            opacity: look.showsRipples ? 1 : 0
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
            Behavior on tint { ColorAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
        }

        // Fading rings keep the tint they had.
        Binding {
            target: ripples
            property: "tint"
            value: look.rippleTint
            when: look.showsRipples
            restoreMode: Binding.RestoreNone
        }

        // Everything over the ripples that stands still while they move, drawn as one picture
        // while nothing in it moves, so a frame of the ripples copies one picture instead of
        // five. The picture is as large as the glow. Qt 6.4's software scene graph draws such a
        // picture nowhere on a screen of another scale than 1, so there the layers stay apart.
        Item {
            id: overRipples

            objectName: "overRipples"
            anchors.centerIn: parent
            width: glow.implicitWidth
            height: glow.implicitHeight
            layer.enabled: look.stillOverRipples && root.pulse === 0 && face.scale === 1
                           && Screen.devicePixelRatio === 1

            SoftCircle {
                id: glow

                objectName: "glow"
                anchors.centerIn: parent
                color: root.glowColor
                outerRadius: look.metrics.glowDiameter / 2
                blur: look.metrics.glowBlur
                opacity: root.glowOpacity + (root.pulsedGlowOpacity - root.glowOpacity) * root.pulse
                scale: 1 + (root.pulsedGlowScale - 1) * root.pulse
            }

            Rectangle {
                objectName: "hairline"
                anchors.centerIn: parent
                width: look.metrics.hairlineDiameter
                height: width
                radius: width / 2
                color: "transparent"
                border.width: look.metrics.hairlineWidth
                border.color: look.hairlineColor
                opacity: look.showsHairline ? 1 : 0
                visible: opacity > 0

                Behavior on opacity { NumberAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
            }

            SoftCircle {
                anchors.centerIn: parent
                color: root.ringShadowColor
                innerRadius: look.metrics.ringDiameter / 2 - look.metrics.ringWidth
                outerRadius: look.metrics.ringDiameter / 2
                blur: look.metrics.ringShadowRadius
            }

            GradientRing {
                objectName: "ring"
                anchors.centerIn: parent
                diameter: look.metrics.ringDiameter
                lineWidth: look.metrics.ringWidth
                startColor: root.ringStartColor
                endColor: root.ringEndColor
            }

            Rectangle {
                objectName: "disc"
                anchors.centerIn: parent
                width: look.metrics.discDiameter
                height: width
                radius: width / 2
                color: look.discColor
                border.width: look.metrics.discStrokeWidth
                border.color: look.discStrokeColor
            }

            GradientSymbol {
                objectName: "powerSymbol"
                anchors.centerIn: parent
                name: look.iconName
                size: look.metrics.iconSize
                startColor: root.iconStartColor
                endColor: root.iconEndColor
                opacity: look.showsProgress ? 0 : 1
                visible: opacity > 0

                Behavior on opacity { NumberAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }
            }
        }

        // Made while it shows.
        Loader {
            anchors.centerIn: parent
            active: visible
            opacity: look.showsProgress ? 1 : 0
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: root.statusDuration; easing.type: Easing.InOutQuad } }

            sourceComponent: Spinner {
                objectName: "progress"
                diameter: look.metrics.spinnerDiameter
                color: root.statusColor
            }
        }

        Item {
            anchors.centerIn: parent
            width: look.metrics.ringDiameter + 10
            height: width

            FocusRing {
                objectName: "focusRing"
                radius: width / 2
                visible: root.visualFocus
            }
        }
    }

    // Only the circle inscribed in the square takes clicks.
    Shape {
        id: hitArea

        width: root.width
        height: root.height
        containsMode: Shape.FillContains
        visible: false

        ShapePath {
            strokeColor: "transparent"
            fillColor: "black"
            PathAngleArc {
                centerX: hitArea.width / 2
                centerY: hitArea.height / 2
                radiusX: hitArea.width / 2
                radiusY: hitArea.height / 2
                sweepAngle: 360
            }
        }
    }
}
