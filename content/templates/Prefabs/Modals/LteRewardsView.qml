import Tovrik
import "../Events"

ModalFrame {
    spacing: 12

    Behaviour {
        type: "LteRewardsView"
        property string navElementName: "LteRewards"
        property list<Item> rankImageList: [lteRewardsSubView.activeTabs[0], lteRewardsSubView.activeTabs[1]]
        property list<Item> rankTextWhiteList: [txt_RewardsClaimed]
        property list<Item> rankTextMediumWhiteList: [go_EventRunningObject]
    }

    overlay: Bubble {
        id: cnv_TrophiesInfoContainer
        x: 90
        y: 224
        width: parent.width - 120
        height: trophiesInfo.implicitHeight + 52
        visible: false

        ColumnLayout {
            id: trophiesInfo
            x: 24
            y: 20
            width: parent.width - 48
            spacing: 8

            Icon { size: 88; source: "icons/trophy" }
            KitText { token: "lte.trophies.title"; font: "Heading"; size: 34; color: Look.ink }
            BodyText { token: "lte.trophies.description"; size: 28; color: Look.ink }
        }
    }

    RewardsList {
        id: lteRewardsSubView

        Icon { id: img_Icon; y: -10; size: 84 }
        HeadingText { id: txt_Timer; anchors { fill: parent; leftMargin: 96; rightMargin: 96; bottomMargin: 8 } tabular: true }
        IconButton { id: btn_Trophies; x: parent.width - width; y: -14; icon: "icons/trophy" }
    }

    Item {
        implicitHeight: 96
        Layout.fillWidth: true

        BodyText { id: go_EventRunningObject; anchors.fill: parent; size: 26; token: "lte.rewards.paidatend" }
        RowLayout {
            id: go_ClaimObject
            anchors.fill: parent
            spacing: Look.gap
            visible: false

            HeadingText { id: txt_RewardsClaimed; size: 28; wrap: true; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            ConfirmButton { id: btn_Claim; token: "lte.rewards.claimbutton" }
        }
    }
}
