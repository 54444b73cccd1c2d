import Tovrik

Tile {
    width: 48
    height: 48
    radius: 24
    lip: 3
    color: Theme.colors.night
    visible: false

    Behaviour {
        type: "LeaderboardBracketBadgeView"
        property color upColor: Theme.colors.green
        property color downColor: Theme.colors.red
    }

    Icon { id: img_Arrow; anchors.centerIn: parent; size: 34; source: "ui/ui-arrow-up" }
}
