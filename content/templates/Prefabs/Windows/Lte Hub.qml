import Tovrik
import "../Events"

WindowFrame {
    id: lteHub
    token: "lte.hub.title"
    icon: "ui/ui-event"
    windowName: "Lte Hub"
    bottomInset: Look.bottomBar

    Behaviour { type: "LteDetailsView"; property list<Item> rewardViews: [reward_First, reward_Second, reward_Third] }

    // The picture takes whatever height the rest leaves.
    Item {
        id: hero
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: details.top; bottomMargin: 44 }
        clip: true

        Image {
            id: img_Hero
            anchors.centerIn: parent
            width: Math.max(hero.width, hero.height * 750 / 420)
            height: width * 420 / 750
        }
    }
    Graphic { anchors.top: hero.bottom; width: parent.width; height: 5; color: Look.ink }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: hero.bottom }
        width: 420
        height: 64
        radius: 32
        lip: 4
        color: Theme.colors.night
        visible: txt_TimeRemaining.visible
    }
    HeadingText {
        id: txt_TimeRemaining
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: hero.bottom }
        width: 380
        height: 56
        size: 32
        color: Theme.colors.amber
        tabular: true
    }

    ColumnLayout {
        id: details
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 690
        spacing: 14

        TitleText { id: txt_Name; size: 56; Layout.fillWidth: true }
        BodyText { id: txt_Description }
        SectionHeader { token: "ltehub.featured" }
        RowLayout {
            spacing: Look.gap

            FeaturedReward { id: reward_First }
            FeaturedReward { id: reward_Second }
            FeaturedReward { id: reward_Third }
        }
        CaptionText { token: "ltehub.note"; wrap: true; Layout.fillWidth: true }
        RowLayout {
            spacing: Look.gap

            SecondaryButton { id: btn_ShowRewards; token: "ltehub.rewards"; textSize: 32; implicitWidth: 270; implicitHeight: 104 }
            ConfirmButton {
                id: btn_Launch
                icon: "ui/ui-anchor"
                implicitHeight: 104
                Layout.fillWidth: true

                Behaviour { type: "TutorialTarget"; property string targetId: "Event Launch Button"; property string registerOn: "Created" }
            }
            Inset {
                id: go_UnlockAt
                implicitHeight: 104
                visible: false
                Layout.fillWidth: true

                Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; size: 56; source: "ui/ui-lock" }
                BodyText { id: txt_UnlockAtRankText; anchors { fill: parent; margins: 10; leftMargin: 84 } size: 28 }
            }
        }
    }
}
