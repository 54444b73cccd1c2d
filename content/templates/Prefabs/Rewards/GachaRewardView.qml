import Tovrik

Item {
    anchors.centerIn: parent
    width: 240
    height: 470

    Behaviour {
        type: "GachaRewardView"
        property string thudSound: "card.thud"
        property string rareResearcherSound: "card.rare"
        property string comradeSound: "reward.crew"
        property string scienceSound: "reward.science"
        property string goldSound: "reward.gold"
        property string outroWooshSound: "whoosh"
    }

    Image {
        id: smokeCloudBehindEffect
        anchors.centerIn: parent
        width: 520
        height: 800
        source: "effects/sheet-smoke-ring"
        color: Qt.alpha(Look.bright, 0.7)

        Behaviour { type: "QelAnimatedSpriteImage"; property int fps: 36 }
    }
    Item { id: cardContainer; anchors.fill: parent }
}
