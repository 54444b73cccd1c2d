import Tovrik

// The top of the main screen: the player, the way to the next rank, and the missions that lead there.
Item {
    implicitWidth: 750
    implicitHeight: 280

    Behaviour {
        type: "CareerHeaderView"
        property Component evergreenBar: RankBar {}
        property Component eventBar: RankBar { voyage: true }
    }

    MissionGallery { anchors { fill: parent; margins: Look.gap; topMargin: 110; bottomMargin: 6 } }
    Item {
        id: barSlot
        anchors { left: btn_Portrait.right; leftMargin: 10; right: parent.right; rightMargin: Look.gap }
        y: 8
        height: Look.touch
    }
    TapArea {
        id: btn_Portrait
        x: Look.gap
        y: 4
        width: 96
        height: 96
        sound: "button.menu"

        Tile { anchors.fill: parent; color: Theme.colors.amber; radius: 24 }
        RoundedBox {
            anchors { fill: parent; margins: 9; bottomMargin: 13 }
            radius: 16
            color: Theme.colors.night
            bottomColor: Look.steel
        }
        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 11 }
            size: 88

            Behaviour { type: "CareerPortraitView" }
        }
    }
}
