import Tovrik

// Children go into the lower right corner while the task is under way.
Item {
    id: card
    default property alias corner: cornerSlot.data
    property alias footer: footerSlot.data
    property alias needsUnlock: unlockSlot.data

    implicitHeight: 190 + footerSlot.childrenRect.height
    Layout.fillWidth: true

    Behaviour { type: "ActiveSpecOpsView" }

    Item {
        id: content
        anchors.fill: parent

        Tile {
            id: img_Root
            anchors.fill: parent

            Behaviour { type: "QelTriColorBox" }
        }
        Inset {
            x: 16
            y: 18
            width: 128
            height: 150

            Icon { id: img_Reward; x: 16; y: 10; size: 96 }
            Image {
                id: img_TintableReward
                anchors.fill: img_Reward
                preserveAspect: true

                Behaviour { type: "QelTriColorImage" }
            }
            NumberText { id: txt_RewardValue; x: 6; y: 106; width: parent.width - 12; height: 38; size: 30 }
        }
        HeadingText { id: txt_Name; x: 160; y: 16; width: parent.width - 310; height: 42; size: 32; horizontalAlignment: Text.AlignLeft }
        CurrencyPill { id: pill_Points; x: parent.width - 142; y: 14; width: 128; height: 52 }
        KitText {
            id: txt_Condition
            x: 160
            y: 58
            width: parent.width - (btn_Claim.visible ? 380 : 276)
            height: btn_Claim.visible ? 104 : 66
            size: 26
            wrap: true
            horizontalAlignment: Text.AlignLeft
        }
        Item {
            id: go_Progress
            anchors.fill: parent

            ProgressBar { id: bar_Progress; x: 160; y: 126; width: parent.width - 276; height: 42 }
            Item { id: unlockSlot; anchors.fill: bar_Progress }
            Item {
                id: cornerSlot
                x: parent.width - 104
                y: 80
                width: Look.touch
                height: Look.touch

                ContentSlot { owner: card }
            }
        }
        ConfirmButton { id: btn_Claim; x: parent.width - 212; y: 76; width: 196; height: 92; textSize: 32; token: "missions.claim" }
        Item { id: footerSlot; x: Look.margin; y: 174; width: parent.width - 2 * Look.margin }
        Tag { id: go_New; x: 4; y: -4; height: 40; color: Theme.colors.red; token: "store.bubblebutton.newcards" }
    }
}
