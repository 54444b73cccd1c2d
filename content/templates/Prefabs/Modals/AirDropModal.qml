import Tovrik

ModalFrame {
    token: "airdrop.title"
    accent: Theme.colors.teal

    Behaviour { type: "AirDropAdWatchView" }

    BodyText { id: txt_Description }
    Section {
        id: go_Reward
        clip: true
        spacing: 4

        Showcase { id: showcase }
        NumberText { id: txt_RewardNumber; size: 64; Layout.fillWidth: true }
        HeadingText { id: txt_RewardName; Layout.fillWidth: true }
    }
    PrimaryButton { id: btn_WatchAd; icon: "ui/ui-ad"; Layout.minimumWidth: 360 }
}
