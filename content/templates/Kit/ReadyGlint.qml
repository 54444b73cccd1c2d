import Tovrik

// Light that breathes over a full bar.
RoundedBox {
    id: readyGlint
    color: Look.bright

    SequentialAnimation on opacity {
        running: readyGlint.visible
        loops: Animation.Infinite

        NumberAnimation { from: 0; to: 0.3; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { from: 0.3; to: 0; duration: 600; easing.type: Easing.InOutSine }
    }
}
