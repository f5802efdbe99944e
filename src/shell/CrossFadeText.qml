import QtQuick

// A centred text that fades out and in again when its text changes. It is as tall as its lines
// in its own font, whichever face draws the glyphs, so a text in a script that falls back to a
// font with taller lines keeps the height and stays centred.
//
// The text it comes with, and a change that leaves the text as it shows it, draw nothing new.
//
// Cleared `shown`, it fades out and keeps the text and colour it showed until it is shown
// again. A text given while it cannot be seen is taken at once: it comes back with it and no
// fade ever passes through a text that was never meant to be seen.
Item {
    id: root

    property string text
    property font font
    property color color
    property bool shown: true

    implicitHeight: label.lineCount * Math.ceil(metrics.height)
    implicitWidth: label.implicitWidth
    opacity: shown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: 280; easing.type: Easing.InOutQuad } }

    onTextChanged: follow()
    onColorChanged: follow()
    onShownChanged: follow()
    Component.onCompleted: {
        take();
        creation.done = true;
    }

    QtObject {
        id: creation
        // Bindings first given while the item is made change nothing: it comes with its text.
        property bool done: false
    }

    // Shows the text and colour given now.
    function take() {
        label.text = root.text;
        label.color = root.color;
    }

    function follow() {
        if (!creation.done || !shown)
            return;
        if (!visible) {
            fade.stop();
            comeBack.stop();
            label.opacity = 1;
            take();
        } else if (label.text !== root.text) {
            comeBack.stop();
            fade.restart();
        } else {
            // Back to the text it still shows, or is fading in: no new text to fade to.
            label.color = root.color;
            if (fade.running) {
                fade.stop();
                comeBack.start();
            }
        }
    }

    FontMetrics {
        id: metrics
        font: root.font
    }

    Text {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font: root.font
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    SequentialAnimation {
        id: fade
        NumberAnimation { target: label; property: "opacity"; to: 0; duration: 140; easing.type: Easing.InOutQuad }
        // Leaving meanwhile, the text stays as it was.
        ScriptAction { script: if (root.shown) root.take() }
        NumberAnimation { target: label; property: "opacity"; to: 1; duration: 140; easing.type: Easing.InOutQuad }
    }

    NumberAnimation { id: comeBack; target: label; property: "opacity"; to: 1; duration: 140; easing.type: Easing.InOutQuad }
}
