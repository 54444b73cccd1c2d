import Tovrik

Item {
    id: modal
    enabled: false

    Behaviour {
        type: "RewardTrackModal"
        property string modalStackingType: "VerticalWipe"
        property bool ignoreBackButton: true
        property string nodeTemplate: "Prefabs/Rewards/RewardNodeView"
    }
    NumberAnimation { objectName: "Outro"; target: modal; property: "opacity"; to: 0; duration: 120 }

    Item {
        id: rootGroup
        y: 20
        width: parent.width
        height: 200

        Item {
            id: trackGroup
            anchors.fill: parent
            clip: true

            Icon { x: (parent.width - width) / 2; y: -18; size: 200; source: "effects/fx-glow"; color: Theme.colors.amber }
            Row { id: trn_Layout; x: parent.width / 2 - 95; y: 20 }
        }
        ColumnLayout {
            id: leaderboardGroup
            anchors.centerIn: parent
            width: 640
            spacing: 8

            HeadingText { token: "rewardtrack.bracket.header"; Layout.fillWidth: true }
            TitleText { id: txt_Bracket; size: 64; color: Theme.colors.amber; Layout.fillWidth: true }
        }
    }
}
