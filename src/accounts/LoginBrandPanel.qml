import QtQuick
import QtQuick.Shapes
import Halvex.Core

// The sign-in screen's left side: the turning globe on its glow, the title and the subtitle,
// padded 48 points. It takes the width left beside the form; where that is too narrow for the
// globe (the account screen's sheet), the screen leaves it out.
Item {
    id: panel

    required property string title
    required property string subtitle
    // The narrowest width that holds the globe with its padding.
    readonly property real minimumWidth: 250 + 2 * 48

    Column {
        objectName: "loginBrandContent"
        anchors.centerIn: parent
        spacing: 18

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            height: 250

            // A 200-point accent disc blurred by 70 points, drawn as a radial fade.
            Shape {
                anchors.centerIn: parent
                width: 340
                height: 340

                ShapePath {
                    strokeColor: "transparent"
                    fillGradient: RadialGradient {
                        centerX: 170; centerY: 170; centerRadius: 170
                        focalX: 170; focalY: 170
                        GradientStop { position: 0; color: Qt.alpha(Theme.accent, 0.16) }
                        GradientStop { position: 0.38; color: Qt.alpha(Theme.accent, 0.14) }
                        GradientStop { position: 0.59; color: Qt.alpha(Theme.accent, 0.08) }
                        GradientStop { position: 0.8; color: Qt.alpha(Theme.accent, 0.025) }
                        GradientStop { position: 1; color: Qt.alpha(Theme.accent, 0) }
                    }
                    startX: 0; startY: 170
                    PathArc { x: 340; y: 170; radiusX: 170; radiusY: 170 }
                    PathArc { x: 0; y: 170; radiusX: 170; radiusY: 170 }
                }
            }

            LoopingAnimationView {
                objectName: "loginGlobe"
                anchors.fill: parent
                name: "NetworkGlobe"
                speed: 1
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Text {
                objectName: "loginTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: panel.title
                textFormat: Text.PlainText
                font: {
                    const face = Theme.font(Font.Bold, 34);
                    face.letterSpacing = 0.5;
                    return face;
                }
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                objectName: "loginSubtitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, panel.width - 2 * 48)
                text: panel.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font: Theme.font(Font.Medium, 15)
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
