import Tovrik

ModalFrame {
    token: "supremePass.purchased.header"
    accent: Theme.colors.violet

    Behaviour { type: "SupremePassPurchasedModal"; property string rewardSound: "rank.up" }

    Showcase {
        picture: "icons/supremepass"
        size: 260

        Particles {
            anchors.centerIn: parent
            source: "effects/fx-confetti"
            colors: [Theme.colors.amber, Theme.colors.teal, Theme.colors.violet, Theme.colors.snow]
            autoPlay: true
            looping: false
            rate: 0
            burst: 48
            life: 1.6
            speed: 620
            spread: 140
            gravity: 800
            size: 28
            spin: 300
            variation: 0.5
        }
    }
    BodyText { token: "supremePass.purchased.body" }
    PrimaryButton { id: btn_Continue; token: "supremePass.purchased.continue"; Layout.minimumWidth: 400 }
}
