import Tovrik

Item {
    implicitWidth: 176
    implicitHeight: 140
    Layout.fillWidth: true
    Layout.maximumWidth: 190

    Behaviour { type: "CardRewardView" }

    Tile {
        id: img_Card
        x: (parent.width - width) / 2
        y: 4
        width: 54
        height: 70
        radius: 10
        rotation: -6

        Behaviour { type: "QelTriColorBox" }
        Icon { anchors { centerIn: parent; verticalCenterOffset: -2 } size: 32; source: "ui/ui-star" }
    }
    HeadingText { id: txt_Count; y: 78; width: parent.width; height: 36; size: 28; minSize: 16 }
    CaptionText { id: txt_Rarity; y: 112; width: parent.width; height: 28; size: 22 }
}
