import Tovrik

// Slowly turning light behind a prize.
Image {
    width: 480
    height: width
    source: "effects/fx-rays"
    color: Qt.alpha(Theme.colors.amber, 0.55)

    NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
}
