import Tovrik
import "../Progression"

ModalFrame {
    token: "rankup.warning.title"
    spacing: Look.gap

    Behaviour { type: "RankUpWarningView"; property string navElementName: "RankUpWarning" }

    Section {
        RowLayout {
            spacing: Look.gap

            Icon { source: "portraits/guide-wry"; size: 140 }
            BodyText { token: "rankup.warning.message"; horizontalAlignment: Text.AlignLeft }
        }
    }
    RewardLine { id: go_XPUnclaimed; token: "rankup.warning.science" }
    RewardLine { id: go_MissionsUnclaimed; token: "rankup.warning.missions" }
    PrimaryButton { id: btn_ClaimAndRankUp; token: "rankup.warning.claim"; sound: "reward.claim"; Layout.topMargin: 8 }
}
