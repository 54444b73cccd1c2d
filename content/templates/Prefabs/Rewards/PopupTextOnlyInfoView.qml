import Tovrik

Item {
    id: popup
    property int sortingOrder: 200

    Behaviour { type: "PopupTextOnlyInfoView"; property list<Item> tinted: [img_Bubble, img_Tail] }

    TapArea { id: btn_Close; anchors.fill: parent; pressedScale: 1 }
    // The tip of the tail. The bubble keeps to the screen, wherever that is.
    Item {
        id: go_Content
        property real offCentre: 0
        readonly property real leeway: (popup.width - img_Bubble.width) / 2 - Look.gap

        Tile { id: img_Tail; x: -22; y: -52; width: 44; height: 44; radius: 6; lip: 0; rotation: 45 }
        Tile {
            id: img_Bubble
            x: Math.max(-parent.leeway, Math.min(parent.leeway, parent.offCentre)) - parent.offCentre - width / 2
            y: -height - 24
            width: 540
            height: texts.implicitHeight + 60

            Behaviour { type: "QelTriColorBox" }

            Inset { anchors { fill: parent; margins: 12; bottomMargin: 16 } radius: 14 }
            ColumnLayout {
                id: texts
                x: 32
                y: 28
                width: parent.width - 64

                HeadingText { id: txt_Title; Layout.fillWidth: true }
                BodyText { id: txt_Description; size: 28 }
            }
        }
    }
}
