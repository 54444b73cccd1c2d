import Tovrik

// Slowly turning light behind a prize.
Image {
    width: 480
    height: width
    source: "effects/fx-rays"
    color: Qt.alpha(Theme.colors.amber, 0.55)
    // Its slow turn only sets the mood: drawn a few times a second, it needs no frame of its own.
    property bool ambient: true

    NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
}
