import Tovrik
import "../Progression"

ModalFrame {
    token: "rankup.confirm.title"
    spacing: Look.gap

    Behaviour { type: "RankUpConfirmView"; property string navElementName: "RankUpConfirm"; property string aud_ConfirmCheerAudio: "trade.complete" }

    RowLayout {
        spacing: Look.margin
        Layout.alignment: Qt.AlignHCenter

        ColumnLayout {
            spacing: 0

            Item {
                implicitWidth: 180
                implicitHeight: 180

                Behaviour { type: "RankPortraitView" }
                Icon { id: img_Icon; anchors.centerIn: parent; size: 124 }
            }
            NumberText { id: txt_CurrentRankNum; size: 44; color: Look.muted }
        }
        Icon { source: "ui/ui-arrow-right"; size: 72; color: Theme.colors.amber }
        ColumnLayout {
            spacing: 0

            Showcase { id: nextRank; size: 150 }
            NumberText { id: txt_NextRankNum; size: 44; color: Theme.colors.amber }
        }
    }
    RewardLine { id: capsuleRewardView }
    RewardLine { id: cardRewardView; icon: "icons/cards"; token: "rankup.confirm.researchers" }
    Section { BodyText { token: "rankup.confirm.reset"; size: 28 } }
    PrimaryButton { id: btn_Confirm; token: "prestige"; implicitWidth: 380; Layout.topMargin: 8 }
}
