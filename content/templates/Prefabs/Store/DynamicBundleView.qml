import Tovrik

Item {
    id: card

    implicitWidth: 718
    implicitHeight: 736
    Layout.fillWidth: true

    Behaviour {
        type: "DynamicBundleView"
        property list<Item> rewardParents: [slot1, slot2, slot3, slot4]
        property string capsuleBundleItemViewTemplate: "Prefabs/Store/BundleItemSimpleView"
        property string rewardBundleItemViewTemplate: "Prefabs/Store/BundleContentView"
    }

    Item { id: backgroundParent; anchors { fill: parent; topMargin: 36 } }

    // The code places the capsule and the tiles from these two origins, on a stage wider than the card.
    Item {
        x: card.width / 2
        y: 570
        scale: 0.76

        Item { id: capsuleParent }
        Item {
            x: -386
            y: -316

            Item { id: slot1 }
            Item { id: slot2 }
            Item { id: slot3 }
            Item { id: slot4 }
        }
    }

    Tile {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        height: 88
        color: Look.steel

        TitleText { id: txt_Name; anchors { fill: parent; margins: 10; leftMargin: 20; rightMargin: 20; bottomMargin: 14 } size: 44 }
    }
    Tile {
        x: parent.width - width - 6
        y: 100
        width: 168
        height: 64
        rotation: 8
        color: Theme.colors.night

        HeadingText { id: txt_Value; anchors { fill: parent; margins: 8; bottomMargin: 12 } size: 32; color: Theme.colors.amber }
    }
    HeadingText { id: txt_Expiry; x: 28; y: 524; width: parent.width - 380; height: 92; size: 30; wrap: true }
    PriceButton { id: btn_Purchase; x: parent.width - width - 28; y: 520; width: 300; height: 100; textSize: 44 }
    SecondaryButton { id: btn_Info; x: 28; y: 628; width: parent.width - 56; height: Look.touch; icon: "ui/ui-info"; iconSize: 40; textSize: 28 }
}
