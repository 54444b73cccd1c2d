import Tovrik
import "../Effects"
import "../Operations"
import "../Track"

WindowFrame {
    token: "bottombar.specops"
    icon: "ui/ui-operations"
    windowName: "SpecOpsWindow"
    bottomInset: Look.bottomBar

    Behaviour {
        type: "SpecOpsGalleryView"
        property list<Item> lockedObjects: [go_Locked]
        property list<Item> unlockedObjects: [btn_Pass, txt_ResetTimer]
        property list<Item> newTierEffects: [spark, energy]
    }

    RowLayout {
        id: tierRow
        x: Look.margin
        y: 14
        width: parent.width - 2 * Look.margin
        height: 100
        spacing: 12

        Icon { id: img_Points; size: 76 }
        ColumnLayout {
            spacing: 2

            ProgressBar { id: bar_Tier; implicitHeight: 50; fillColor: Theme.colors.amber }
            CaptionText { id: txt_ResetTimer; Layout.fillWidth: true }
        }
        Item {
            implicitWidth: 84
            implicitHeight: 84

            Tile {
                id: go_Tier
                anchors.fill: parent
                radius: 42

                NumberText { id: txt_NextTier; anchors { fill: parent; margins: 10; bottomMargin: 14 } size: 40 }
            }
            Icon { id: img_MaxTierReward; size: 84 }
            EnergyBurst { id: energy }
            Spark { id: spark }
        }
        IconButton {
            id: btn_Pass
            implicitWidth: 112
            color: Theme.colors.violet
            icon: "icons/supremepass"
            iconSize: 68

            Behaviour { type: "SupremePassButton"; property string context: "operations" }
            Icon { id: go_PassActive; x: parent.width - 34; y: -10; size: 44; source: "ui/ui-check-green" }
        }
    }
    TabBar {
        id: tabBar
        anchors { top: tierRow.bottom; left: parent.left; right: parent.right; margins: Look.gap; topMargin: 8 }

        Tab {
            id: tab_Operations
            token: "specops.tab.operations"
            icon: "ui/ui-operations"
            sound: ""
            isOn: true

            Badge { id: badge_Operations; x: parent.width - width; y: -12 }
        }
        Tab {
            id: tab_Rewards
            token: "specops.tab.rewards"
            icon: "ui/ui-gift"
            sound: ""

            Badge { id: badge_Rewards; x: parent.width - width; y: -12 }
        }
    }
    Item {
        anchors { top: tabBar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: Look.gap; topMargin: 10 }

        OperationsTab { id: specOpsView; anchors.fill: parent }
        RewardTrackView { id: rewardTrackView; visible: false }
        Inset {
            id: go_Locked
            anchors.fill: parent

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 120
                spacing: Look.margin

                Showcase {
                    picture: "ui/ui-lock"

                    Tile {
                        x: parent.width - 76
                        y: parent.height - 76
                        width: 84
                        height: 84
                        radius: 42

                        NumberText { id: txt_RankNumber; anchors { fill: parent; margins: 10; bottomMargin: 14 } size: 40 }
                    }
                }
                HeadingText { token: "specops.locked.header"; Layout.fillWidth: true }
                TitleText { id: txt_Rank; color: Theme.colors.amber; Layout.fillWidth: true }
                BodyText { token: "specops.locked.body" }
            }
        }
    }
}
