import Tovrik

StoreCard {
    glow: Theme.colors.teal

    Behaviour { type: "StoreItemView" }

    Inset { anchors { fill: parent; topMargin: 2; bottomMargin: 4 } radius: 14; color: Theme.colors.night }
    CaptionText { id: txt_Description; anchors { fill: parent; margins: 6 } size: 23; minSize: 16 }
}
