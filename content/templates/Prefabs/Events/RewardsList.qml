import Tovrik

// The two tabs of an event's rewards. Its children go in the line above the tabs.
Item {
    id: rewardsList
    default property alias heading: headingLine.data
    property alias activeTabs: go_Tabs.faces

    implicitHeight: 975
    Layout.fillWidth: true

    Behaviour {
        type: "LteRewardsSubView"
        property string rowTemplate: "Prefabs/Events/RewardRow"
        property Component textRowTemplate: Item {
            width: parent.width
            height: 48

            Behaviour { type: "TextListElementView" }
            HeadingText { id: txt_Display; anchors { fill: parent; leftMargin: 124 } size: 24; color: Theme.colors.amber; horizontalAlignment: Text.AlignLeft }
        }
        // As the two templates have them.
        property real rowHeight: 102
        property real textRowHeight: 48
    }

    Item {
        id: rctrfrm_RewardContainer
        width: parent.width
        height: 975
        transformOrigin: Item.Top

        Item { id: headingLine; width: parent.width; height: 72; ContentSlot { owner: rewardsList } }

        Item {
            id: cgrp_InitMessageContainer
            anchors { fill: parent; topMargin: 84 }

            Inset { anchors.fill: parent }
            ColumnLayout {
                id: go_LoadingMessage
                anchors.centerIn: parent
                width: parent.width - 96
                spacing: Look.gap

                Spinner { Layout.alignment: Qt.AlignCenter }
                BodyText { token: "lte.rewards.loading" }
            }
            ColumnLayout {
                id: go_ErrorMessage
                anchors.centerIn: parent
                width: parent.width - 96
                spacing: Look.gap
                visible: false

                Icon { size: 120; source: "ui/ui-no-connection" }
                BodyText { token: "lte.rewards.error" }
            }
        }

        ColumnLayout {
            id: cgrp_Rewards
            anchors { fill: parent; topMargin: 84 }
            spacing: 8
            opacity: 0
            enabled: false

            // Under each button lies the face that its tab has while it is shown.
            Inset {
                id: go_Tabs
                readonly property list<Item> faces: [face_Milestones, face_Leaderboard]
                implicitHeight: Look.touch
                Layout.fillWidth: true

                Tile { id: face_Milestones; anchors { fill: btn_Milestones; margins: 4 } visible: !btn_Milestones.visible; Behaviour { type: "QelTriColorBox" } }
                Tile { id: face_Leaderboard; anchors { fill: btn_Leaderboard; margins: 4 } visible: !btn_Leaderboard.visible; Behaviour { type: "QelTriColorBox" } }
                TapArea { id: btn_Milestones; width: parent.width / 2; height: parent.height; sound: "button.menu"; visible: false }
                TapArea { id: btn_Leaderboard; x: width; width: parent.width / 2; height: parent.height; sound: "button.menu" }
                HeadingText { id: txt_Milestones; anchors { fill: btn_Milestones; margins: 16 } size: 30 }
                HeadingText { anchors { fill: btn_Leaderboard; margins: 16 } size: 30; token: "leaderboard" }
                BracketBadge { id: bracketBadgeView; x: parent.width - 40; y: -10 }
            }
            Inset {
                Layout.fillWidth: true
                Layout.fillHeight: true

                CaptionText { id: txt_LeftHeader; x: 130; y: 4; width: 200; height: 34; size: 22; horizontalAlignment: Text.AlignLeft }
                CaptionText { x: parent.width - 176; y: 4; width: 160; height: 34; size: 22; token: "lte.rewards.reward"; horizontalAlignment: Text.AlignLeft }
                VirtualList {
                    id: verticalContentPool
                    anchors { fill: parent; margins: 6; topMargin: 38 }
                    spacing: 0
                    paddingTop: 0
                    paddingBottom: 0
                }
                Item {
                    anchors.fill: verticalContentPool
                    clip: true

                    // It scrolls with the rows.
                    Item {
                        id: leaderboardProgressFillView
                        x: 96
                        y: verticalContentPool.content.y
                        width: 18
                        height: verticalContentPool.content.height
                        visible: false

                        Behaviour { type: "LeaderboardProgressFillView" }

                        RoundedBox { anchors.fill: parent; radius: 9; color: Theme.colors.night; outlineColor: Look.ink; outlineWidth: 2 }
                        RoundedBox { id: img_ProgressFill; anchors { fill: parent; margins: 3 } radius: 6; color: Theme.colors.teal; fillMethod: Image.Vertical }
                        Item {
                            id: img_ProgressArrow
                            x: -92
                            y: -height / 2
                            width: 100
                            height: 40

                            RoundedBox { x: 70; y: 9; width: 22; height: 22; radius: 4; rotation: 45; color: Theme.colors.teal }
                            RoundedBox { width: 84; height: parent.height; radius: 12; color: Theme.colors.teal }
                            NumberText { id: txt_ProgressValue; x: 4; width: 78; height: parent.height; size: 24 }
                        }
                    }
                }
            }
        }
    }

    Tile {
        id: go_TotalPoints
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 76
        visible: false

        Icon { x: 16; y: 8; size: 56; source: "icons/trophy" }
        HeadingText { id: txt_TotalPoints; anchors { fill: parent; leftMargin: 84; rightMargin: 24; bottomMargin: 6 } size: 30 }
    }
}
