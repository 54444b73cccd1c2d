import Tovrik

// The higher rarities among a capsule's cards, side by side. It wants about 480 units of width.
Section {
    padding: Look.gap
    spacing: 8

    Behaviour {
        type: "GachaCardRewardsView"
        property string cardRewardViewTemplateReference: "Prefabs/Rewards/CardRewardView"
    }

    CaptionText { token: "gacha.rarities.header"; Layout.fillWidth: true }
    RowLayout { id: trn_Rarities; spacing: 8; Layout.alignment: Qt.AlignHCenter }
}
