import QtQuick

// A centred text that fades out and in again when its text changes. It is as tall as its lines
// in its own font, whichever face draws the glyphs, so a text in a script that falls back to a
// font with taller lines keeps the height and stays centred.
Item {
    id: root

    property string text
    property font font
    property color color

    implicitHeight: shown.lineCount * Math.ceil(metrics.height)
    implicitWidth: shown.implicitWidth

    FontMetrics {
        id: metrics
        font: root.font
    }

    Text {
        id: shown
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font: root.font
        color: root.color
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    onTextChanged: fade.restart()
    Component.onCompleted: shown.text = root.text

    SequentialAnimation {
        id: fade
        NumberAnimation { target: shown; property: "opacity"; to: 0; duration: 140; easing.type: Easing.InOutQuad }
        ScriptAction { script: shown.text = root.text }
        NumberAnimation { target: shown; property: "opacity"; to: 1; duration: 140; easing.type: Easing.InOutQuad }
    }
}
