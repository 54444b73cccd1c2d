import Tovrik

Item {
    width: 440
    height: 440

    Behaviour {
        type: "ForegroundAnimation"
        property var animationSequence: [
            { image: img_Flash, isTinted: true },
            { image: img_Bolts, isTinted: true, startDelay: 0.05 },
            { image: img_Smoke, startDelay: 0.1 }
        ]
    }

    Image {
        id: img_Smoke
        anchors.fill: parent
        source: "effects/sheet-smoke-ring"
        color: Qt.alpha(Theme.colors.snow, 0.6)
        Behaviour { type: "QelAnimatedSpriteImage"; property int fps: 28 }
    }
    Image {
        id: img_Flash
        anchors { fill: parent; margins: 30 }
        source: "effects/sheet-explosion"
        Behaviour { type: "QelAnimatedSpriteImage"; property int fps: 36; property real contrastBoost: 3; property real glowBoost: 3 }
    }
    Image {
        id: img_Bolts
        anchors.fill: parent
        source: "effects/sheet-blast"
        Behaviour { type: "QelAnimatedSpriteImage"; property int fps: 36; property real contrastBoost: 3; property real glowBoost: 3 }
    }
}
