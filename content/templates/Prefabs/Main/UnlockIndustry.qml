import Tovrik

// The closed doors of an industry that has yet to be bought.
Item {
    id: doors
    property bool blocksInput: true
    visible: false

    Behaviour { type: "UnlockIndustryView"; property list<Item> industryIcons: [img_PriceIcon] }

    Graphic { anchors.fill: parent; color: Theme.colors.night }
    Item {
        id: frame
        width: parent.width
        height: parent.height - 150
        clip: true

        Image {
            id: img_Scene
            x: (frame.width - width) / 2
            y: frame.height - height
            width: Math.max(frame.width, Math.min(frame.height * 750 / 420, 820))
            height: width * 420 / 750
        }
        RoundedBox {
            x: -2
            y: img_Scene.y - 2
            width: parent.width + 4
            height: 120
            color: Theme.colors.night
            bottomColor: Qt.alpha(Theme.colors.night, 0)
        }
        Particles {
            anchors.fill: parent
            source: "effects/fx-glow"
            color: Look.bright
            autoPlay: true
            looping: true
            prewarm: true
            rate: 10
            life: 5
            speed: 30
            direction: 250
            gravity: 0
            size: 13
            variation: 0.5
            fadeIn: 0.2
            fadeOut: 0.3
        }
        RoundedBox {
            x: -2
            y: img_Scene.y + img_Scene.height - height + 1
            width: parent.width + 4
            height: 44
            color: Qt.alpha(Theme.colors.night, 0)
            bottomColor: Theme.colors.night
        }
    }
    Graphic { width: parent.width; height: 12; color: Look.ink }
    Graphic { y: 4; width: parent.width; height: 4; color: Look.raised }
    TitleText { id: txt_IndustryName; x: 24; y: 24; width: parent.width - 48; height: 60; horizontalAlignment: Text.AlignLeft }

    Panel {
        x: 16
        y: parent.height - height - 20
        width: parent.width - 32
        height: 144

        HeadingText { id: txt_TaskDescription; x: 20; y: 14; width: btn_PurchaseIndustry.x - 40; height: 44; size: 30 }
        ProgressBar { id: bar_Price; x: 52; y: 68; width: btn_PurchaseIndustry.x - 68; height: 50 }
        Icon { id: img_PriceIcon; x: 14; y: 56; size: 72 }
        PrimaryButton {
            id: btn_PurchaseIndustry
            x: parent.width - width - 18
            y: 18
            width: 220
            height: 102
            token: "unlockindustry.button"
            sound: "industry.unlock"

            Behaviour { type: "AnimateSpriteShine" }
            Behaviour { type: "TutorialTarget"; property string targetId: "Unlock Industry Button"; property string registerOn: "Created" }
        }
    }
}
