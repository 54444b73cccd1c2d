import Tovrik

// A rank's icon with its number on a chip.
Item {
    id: rankMedal
    property real size: 96

    width: size
    height: size

    Icon { id: img_Icon; size: rankMedal.size }
    Tile {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -4 }
        width: Math.max(48, txt_Rank.implicitWidth + 22)
        height: 36
        radius: 14
        color: Theme.colors.night
        lip: 0
        highlight: 0

        NumberText { id: txt_Rank; anchors.centerIn: parent; size: 24 }
    }
}
