import Tovrik
import "../Progression"

ModalFrame {
    Behaviour {
        type: "MissionClaimConfirmationView"
        property string navElementName: "MissionClaim"
        property color defaultColorStyle: Look.text
        property color softCurrencyColourStyle: Theme.colors.teal
        property color hardCurrencyColourStyle: Theme.colors.amber
    }

    Section {
        RowLayout {
            spacing: Look.gap

            Icon { id: img_ProgressIcon; size: 104 }
            ColumnLayout {
                spacing: 10

                BodyText { id: txt_ObjectiveDescription; font: "BodyBold"; horizontalAlignment: Text.AlignLeft }
                ProgressBar { id: bar; implicitHeight: 48 }
            }
        }
    }
    SectionHeader { token: "missions.reward" }
    Showcase { id: capsule; size: 150 }
    RowLayout {
        spacing: 12
        Layout.alignment: Qt.AlignHCenter

        MissionPrize { id: go_ResourceReward }
        MissionPrize { id: go_GoldRewards }
        MissionPrize { id: go_CardRewards; icon: "icons/cards"; amount: "x{0}"; token: "missions.reward.cards" }
        MissionPrize { id: go_TrophyRewards; icon: "icons/trophy"; token: "resource.trophy.plural" }
    }
    GachaCardRewards { id: gachaCardRewardsView; Layout.fillWidth: true }
    ConfirmButton { id: btn_Claim; token: "missions.claim"; sound: "reward.claim"; implicitWidth: 340 }
}
