import Tovrik

// The gold that the game's pages still hold: an amount of gold, not a count of news, so it is a coin on amber.
Item {
    width: connectRewardsContainer.width
    height: connectRewardsContainer.height

    Behaviour { type: "ConnectRewardsIndicatorView" }
    Tile {
        id: connectRewardsContainer
        width: connectRewardsRow.implicitWidth + 16
        height: 40
        radius: height / 2
        color: Theme.colors.amber
        lip: 3
        highlight: 2
        visible: false

        RowLayout {
            id: connectRewardsRow
            anchors { centerIn: parent; verticalCenterOffset: -1; horizontalCenterOffset: -4 }
            spacing: 2

            Icon { size: 36; source: "icons/gold" }
            NumberText { id: txt_Label; size: 22; outlineWidth: 2; shadowColor: "transparent" }
        }
    }
}
