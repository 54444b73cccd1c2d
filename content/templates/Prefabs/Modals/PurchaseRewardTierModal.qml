import Tovrik
import "../Track"

ModalFrame {
    accent: Theme.colors.teal

    Behaviour { type: "PurchaseRewardTierModal" }

    HeadingText { id: txt_SubHeader; Layout.fillWidth: true }
    Section {
        RowLayout {
            spacing: 32
            Layout.alignment: Qt.AlignCenter

            TierPlate {
                color: Look.steel

                NumberText { id: txt_CurrentTierInBody; anchors { fill: parent; margins: 12 } size: 64 }
            }
            Icon { source: "ui/ui-arrow-right"; size: 72 }
            TierPlate {
                id: go_NextTierInBody

                NumberText { id: txt_NextTierInBody; anchors { fill: parent; margins: 12 } size: 64 }
            }
            TierPlate {
                id: go_Max
                color: Theme.colors.violet
                visible: false

                TitleText { anchors { fill: parent; margins: 12 } token: "tradeitem.max" }
            }
        }
    }
    BodyText { id: txt_Copy }
    PriceButton { id: btn_Purchase; Layout.minimumWidth: 320 }
}
