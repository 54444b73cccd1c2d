import Tovrik

Item {
    Behaviour { type: "CurrencyRewardCardView" }

    Tile {
        id: img_Background
        anchors { fill: parent; margins: 5; topMargin: 14; bottomMargin: 10 }
        radius: 24
        lip: 10
        shadowColor: Look.shadow
        shadowBlur: 6

        Behaviour { type: "QelTriColorBox" }

        RoundedBox {
            anchors { fill: parent; margins: 13; topMargin: 15; bottomMargin: 100 }
            radius: 14
            color: Qt.tint(Theme.colors.night, Qt.alpha(img_Background.color, 0.12))
            bottomColor: Qt.tint(Theme.colors.night, Qt.alpha(img_Background.color, 0.5))
            outlineColor: Look.ink
            outlineWidth: 3

            Rays { anchors.centerIn: parent; width: 200; color: Qt.alpha(img_Background.color, 0.7) }
            Icon { id: img_Icon; anchors.centerIn: parent; size: 176 }
        }
        NumberText {
            id: txt_Amount
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
            height: 84
            size: 54
            // Room for the widest amount, "999.99 MMMMM".
            minSize: 24
        }
    }
}
