import QtQuick
import Halvex.Core
import Halvex.Shell

// A headline that steps through the connecting texts, one per interval, cross-fading from
// each to the next and starting over after the last. The container gives font and colour. Like
// the headline it stands in for, it is as tall as its lines in its own font, whichever face
// draws the glyphs.
Item {
    id: root

    // Seconds between two steps.
    property real interval: 3.0
    // The step shown first, each time the text comes on screen.
    property int firstIndex: 0
    property font font: Qt.application.font
    property color color: Theme.textPrimary
    // Cleared, the text stops on the step it shows, as it does when it fades out.
    property bool stepping: true
    readonly property int index: steps.index
    readonly property string text: steps.text
    readonly property int stepDuration: 450

    implicitWidth: Math.max(current.implicitWidth, previous.implicitWidth)
    implicitHeight: current.lineCount * Math.ceil(metrics.height)

    FontMetrics {
        id: metrics
        font: root.font
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: steps.text

    // A cross-fade under way when the window can no longer be seen ends at once.
    readonly property bool seen: WindowExposure.exposed
    onSeenChanged: {
        if (!seen)
            crossFade.complete()
    }
    onSteppingChanged: {
        if (!stepping)
            crossFade.complete()
    }

    ConnectingSteps {
        id: steps
        objectName: "connectingSteps"
        interval: root.interval
        firstIndex: root.firstIndex
        running: root.visible && root.stepping
        paused: !root.seen
        onStepped: previousText => {
            previous.text = previousText
            crossFade.restart()
        }
    }

    Text {
        id: previous

        objectName: "previousStep"
        width: root.width
        anchors.centerIn: parent
        opacity: 0
        font: root.font
        color: root.color
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }

    Text {
        id: current

        objectName: "currentStep"
        width: root.width
        anchors.centerIn: parent
        text: steps.text
        font: root.font
        color: root.color
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }

    ParallelAnimation {
        id: crossFade

        NumberAnimation { target: previous; property: "opacity"; from: 1; to: 0; duration: root.stepDuration; easing.type: Easing.InOutQuad }
        NumberAnimation { target: current; property: "opacity"; from: 0; to: 1; duration: root.stepDuration; easing.type: Easing.InOutQuad }
    }
}
