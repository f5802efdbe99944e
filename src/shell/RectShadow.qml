import QtQuick

// A soft shadow under a rounded rectangle of this item's size: the shared pre-blurred card image
// (a card blurred 28 points into its margin), tinted and scaled down to a blur of `blur` points.
Item {
    id: root

    property color color: "black"
    property real blur: 8

    readonly property real shrink: blur / 28

    Accessible.ignored: true

    BorderImage {
        anchors.centerIn: parent
        width: (root.width + 2 * root.blur) / root.shrink
        height: (root.height + 2 * root.blur) / root.shrink
        scale: root.shrink
        border { left: 44; top: 44; right: 44; bottom: 44 }
        source: "image://symbol/RoundedShadow?" + root.color
    }
}
