import Tovrik

// Crackles round whatever it is anchored to, each time that its IndicatorRingEffectView is triggered.
Item {
    visible: false

    Behaviour { type: "IndicatorRingEffectView" }

    Image {
        id: img_Ring
        anchors.centerIn: parent
        width: parent.width * 1.2
        height: parent.height * 1.2
        source: "effects/sheet-ring"

        Behaviour { type: "QelAnimatedSpriteImage"; property int numLoops: 0; property real contrastBoost: 3; property real glowBoost: 3 }
    }
}
