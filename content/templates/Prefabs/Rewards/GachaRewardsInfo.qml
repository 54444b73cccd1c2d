import Tovrik

Item {
    // Above every modal that it can be opened from.
    property int sortingOrder: 200

    Behaviour {
        type: "GachaRewardsInfoView"
        property string simpleRewardViewTemplate: "Prefabs/Rewards/SimpleRewardView"
        property list<Item> rootImageList: [img_Panel, img_Point]
        property list<Item> textList: [txt_Header]
    }

    Button { id: btn_Close; anchors.fill: parent }
    Item {
        id: trn_Content
        anchors.centerIn: parent
        width: 620
        height: column.implicitHeight + 48
        enabled: false

        NumberAnimation on opacity { from: 0; to: 1; duration: 100 }
        Tile {
            id: img_Point
            width: 40
            height: 40
            radius: 6
            rotation: 45
            lip: 0
            highlight: 0

            Behaviour { type: "QelTriColorBox" }
        }
        Panel {
            id: img_Panel
            anchors.fill: parent
            color: Look.raised

            Behaviour { type: "QelTriColorBox" }
        }
        ColumnLayout {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 12

            HeadingText { id: txt_Header; token: "gacha.contents.header"; Layout.fillWidth: true }
            GridLayout { id: trn_RewardInfoContainer; columns: 2; rowSpacing: 4; Layout.alignment: Qt.AlignHCenter }
            GachaCardRewards { id: gachaCardRewardsView }
        }
    }
}
