import Tovrik

Item {
    implicitHeight: 216
    Layout.fillWidth: true

    Behaviour {
        type: "RewardTrackTierView"
        property string disabledTheme: "Container [Root]"
        property string enabledTheme: "Container [Rank]"
    }

    Rail { anchors.horizontalCenter: parent.horizontalCenter; height: parent.height }
    RoundedBox {
        id: verticalFill
        anchors.horizontalCenter: parent.horizontalCenter
        y: -1
        width: 18
        height: parent.height + 2
        radius: 0
        color: Look.raised
        fillMethod: Image.Vertical
    }
    RewardCell {
        id: rewardViewFree
        anchors { fill: parent; margins: 7; leftMargin: Look.gap; rightMargin: parent.width / 2 + 54 }
    }
    RewardCell {
        id: rewardViewPremium
        anchors { fill: parent; margins: 7; leftMargin: parent.width / 2 + 54; rightMargin: Look.gap }
        color: Qt.darker(Theme.colors.violet, 1.9)
    }
    Icon {
        id: go_premiumLock
        anchors { top: rewardViewPremium.top; right: rewardViewPremium.right; margins: 8 }
        size: 44
        source: "ui/ui-lock"
    }
    TierPlate {
        id: img_TierBG
        anchors.centerIn: parent
        width: 84
        height: 84

        Behaviour { type: "QelTriColorBox" }
        NumberText { id: txt_TierId; anchors { fill: parent; margins: 8; bottomMargin: 12 } size: 40 }
    }
    Image {
        id: go_SparkEffect
        anchors.centerIn: parent
        width: 220
        height: 220
        source: "effects/sheet-twinkle"
        visible: false

        Behaviour { type: "QelAnimatedSpriteImage"; property bool playOnStart: true }
    }
    Image {
        id: go_EnergyEffect
        anchors.fill: go_SparkEffect
        source: "effects/sheet-ring"
        color: Theme.colors.amber
        visible: false

        Behaviour { type: "QelAnimatedSpriteImage"; property bool playOnStart: true }
    }
}
