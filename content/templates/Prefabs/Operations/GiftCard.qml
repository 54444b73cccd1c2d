import Tovrik

Tile {
    implicitWidth: 200
    implicitHeight: 250
    color: go_Claimed.visible ? Look.panel : Look.raised
    Layout.fillWidth: true

    Behaviour { type: "DailyGiftsItemView" }

    GiftReward { id: reward; x: 16; y: 12; width: 92; iconSize: 76 }
    GiftReward { id: points; x: parent.width - 100; y: 12; width: 84; iconSize: 56 }
    CaptionText { id: txt_Name; x: 10; y: 118; width: parent.width - 20; height: 30; size: 22; color: Look.text }
    Item {
        x: 12
        y: 148
        width: parent.width - 24
        height: Look.touch

        ConfirmButton { id: btn_Claim; anchors.fill: parent; textSize: 32; token: "missions.claim" }
        TimerPill { id: pill_Timer; anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 52 }
        Icon { id: go_Claimed; anchors.centerIn: parent; source: "ui/ui-check-green" }
        Icon { id: go_Locked; anchors.centerIn: parent; size: 56; source: "ui/ui-lock"; color: Look.muted }
    }
}
