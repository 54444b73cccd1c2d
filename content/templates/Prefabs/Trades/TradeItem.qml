import Tovrik

Panel {
    implicitHeight: 168
    color: Look.raised
    Layout.fillWidth: true

    Behaviour {
        type: "TradeItemView"
        property string snd_ButtonClick: "trade.click"
        property string snd_ButtonClickComplete: "trade.complete"
        property string snd_ComradeCheer: "reward.crew"
    }

    Inset {
        id: well
        x: 16
        y: 16
        width: 128
        height: 128

        Icon { id: img_ResourceIcon; anchors.centerIn: parent; size: 104 }
        Image {
            id: img_GlowEffect
            anchors { fill: parent; margins: -28 }
            visible: false
            source: "effects/sheet-twinkle"
            color: Theme.colors.amber

            Behaviour { type: "QelAnimatedSpriteImage"; property int numLoops: 0 }
        }
    }
    Item {
        id: details
        anchors { left: well.right; right: btn_Buy.left; top: well.top; bottom: well.bottom; leftMargin: 16; rightMargin: 16 }

        HeadingText { id: txt_ResourceName; width: parent.width; height: 38; size: 30; horizontalAlignment: Text.AlignLeft }
        RowLayout {
            id: go_PayoutLayout
            y: 40
            width: parent.width
            spacing: 8

            Icon { id: img_PrimaryResourceIcon; size: 40 }
            NumberText { id: txt_ComradeReward; size: 28; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        }
        ProgressBar { id: go_Progress; anchors.bottom: parent.bottom; width: parent.width; height: 42; fillColor: Theme.colors.amber }
        GridLayout {
            id: go_Purchasable
            y: 40
            width: parent.width
            columns: 2
            rowSpacing: 6
            columnSpacing: 8

            Icon { id: img_PrimaryResourceIconClaimable; size: 40 }
            NumberText {
                id: txt_ComradeRewardClaimable
                size: 28
                color: Theme.colors.teal
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
            Icon { id: img_ResourceIconPurchase; size: 40 }
            NumberText { id: txt_ResourceCost; size: 28; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        }
        RowLayout {
            id: go_Max
            y: 52
            width: parent.width
            spacing: 8

            Icon { size: 56; source: "ui/ui-check-green" }
            BodyText { token: "tradeitem.soldout"; size: 26; horizontalAlignment: Text.AlignLeft }
        }
    }
    ConfirmButton {
        id: btn_Buy
        anchors { right: parent.right; rightMargin: 18; verticalCenter: well.verticalCenter }
        width: 184
        height: 104
        token: "tradeitem.trade"
        sound: ""
    }
    Badge {
        id: comp_BadgeView
        anchors { right: btn_Buy.right; top: btn_Buy.top; rightMargin: -8; topMargin: -16 }

        Behaviour { type: "BadgeView" }
    }
}
