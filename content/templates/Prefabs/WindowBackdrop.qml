import Tovrik

// Frames the game in a window that is wider or taller than its layouts allow. A theme brings its own picture.
Item {
    anchors.fill: parent

    Image {
        anchors.centerIn: parent
        width: Math.max(parent.width, parent.height * 16 / 9)
        height: width * 9 / 16
        source: "scenes/backdrop"
    }
}
