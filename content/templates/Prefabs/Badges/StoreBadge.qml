import Tovrik

// What is waiting in the store. It floats above the store's button.
Tile {
    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 14
    radius: 16
    color: Theme.colors.night
    lip: 4
    highlight: 2

    Behaviour {
        type: "StoreBadgeView"
        property string freeCapsuleLocToken: "badge.store.freecapsule"
        property string newCardsLocToken: "badge.store.newcards"
        property string newCardsIcon: "cards"
        property color highlightStyle: Theme.colors.amber
        property color lastChanceStyle: Look.warning
    }

    RowLayout {
        id: row
        anchors { centerIn: parent; verticalCenterOffset: -1 }
        spacing: 6

        Icon { id: img_BadgeIcon; size: 38 }
        Icon { id: img_lastChanceIcon; size: 44; source: "ui/ui-clock" }
        HeadingText { id: txt_Label; size: 24; wrap: true; lineHeight: 1; Layout.maximumWidth: 130 }
    }
}
