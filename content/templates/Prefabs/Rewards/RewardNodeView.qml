import Tovrik

Item {
    width: 190
    height: 176

    Behaviour { type: "RewardNodeView" }

    ProgressBar { id: go_Connector; x: 147; y: 49; width: 86; height: 26; color: Look.panel; fillColor: Theme.colors.amber }
    Tile {
        x: 33
        width: 124
        height: 124
        radius: 30

        Icon { id: img_Reward; anchors { centerIn: parent; verticalCenterOffset: -3 } size: 92 }
        Icon {
            id: img_TintableReward
            anchors.fill: img_Reward

            Behaviour { type: "QelTriColorImage" }
        }
    }
    RowLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 126
        spacing: 4

        Icon { id: img_Rank; size: 48; Layout.maximumWidth: color.a > 0 ? size : 0 }
        NumberText { id: txt_Rank }
    }
}
