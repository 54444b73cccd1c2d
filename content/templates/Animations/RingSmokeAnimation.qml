import Tovrik

Item {
    width: 440
    height: 440

    Behaviour {
        type: "ForegroundAnimation"
        property var animationSequence: [{ image: img_Outer, isTinted: true }, { image: img_Inner, startDelay: 0.12 }]
    }

    Image {
        id: img_Outer
        anchors.fill: parent
        source: "effects/sheet-smoke-ring"
        Behaviour { type: "QelAnimatedSpriteImage" }
    }
    Image {
        id: img_Inner
        anchors { fill: parent; margins: 80 }
        source: "effects/sheet-smoke-ring"
        color: Qt.alpha(Theme.colors.snow, 0.6)
        Behaviour { type: "QelAnimatedSpriteImage" }
    }
}
