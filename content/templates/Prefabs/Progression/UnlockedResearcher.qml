import Tovrik

Item {
    id: row
    property color rarityColor: Look.steel

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 210
    Layout.maximumHeight: 210

    Behaviour {
        type: "RankUpUnlockResearcherView"
        property string thudSound: "card.thud"
        property string snd_LockBreak: "lock.break"
        property string rareResearcherSound: "card.rare"
        property string outroWooshSound: "whoosh"
    }

    Item {
        id: content
        anchors.fill: parent

        Tile { anchors { fill: parent; leftMargin: 40; topMargin: 4; bottomMargin: 4 } color: Look.panel }
        Icon {
            id: img_SmokeCloudBehindEffect
            anchors.centerIn: card
            visible: false
            size: card.height * 1.8
            source: "effects/sheet-smoke-ring"

            Behaviour { type: "QelAnimatedSpriteImage" }
        }
        Card { id: card; width: height * 0.94; height: parent.height; captionHeight: 6; color: row.rarityColor }
        Icon {
            id: img_FireEffect
            anchors.centerIn: card
            visible: false
            size: card.height * 1.2
            source: "effects/sheet-twinkle"
            color: Qt.lighter(row.rarityColor, 1.5)

            Behaviour { type: "QelAnimatedSpriteImage"; property int numLoops: 0; property bool playOnStart: true }
        }
        Icon { id: img_UnlockIcon; anchors.centerIn: card; size: card.height * 0.5; source: "ui/ui-lock" }
        Icon {
            id: img_LightningUnlockEffect
            anchors.centerIn: card
            visible: false
            size: card.height * 1.3
            source: "effects/sheet-lightning"
            color: row.rarityColor

            Behaviour { type: "QelAnimatedSpriteImage" }
        }
        ColumnLayout {
            anchors { fill: parent; leftMargin: card.width + 20; rightMargin: 20; topMargin: 16; bottomMargin: 18 }
            spacing: 2

            RowLayout {
                HeadingText { id: txt_HeroName; size: 32; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
                HeadingText { id: txt_Rarity; size: 22; color: Qt.lighter(row.rarityColor, 1.2) }
            }
            BodyText {
                id: txt_HeroDesc
                size: 26
                minSize: 16
                lineHeight: 1.1
                horizontalAlignment: Text.AlignLeft
                Layout.fillHeight: true
                Layout.rightMargin: 140
            }
        }
        ResearcherEffect {
            id: researcherEffectView
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter; verticalCenterOffset: 18 }
            width: 230
            scale: 0.6
            transformOrigin: Item.Right
        }
    }
}
