import Tovrik

Item {
    anchors.centerIn: parent
    width: 196
    height: 270

    Behaviour { type: "BundleContentView" }
    Tile {
        id: img_Background
        anchors.fill: parent
        shadowColor: Look.shadow

        Behaviour { type: "QelTriColorBox" }
    }
    Image { x: 8; y: 8; width: 180; height: 150; source: "effects/fx-glow"; color: Qt.alpha(Look.bright, 0.45) }
    Icon { id: img_Icon; x: 33; y: 14; size: 130 }
    // The amount, and under it a name that shrinks before it wraps, which Japanese would do after any character.
    HeadingText {
        id: txt_Value
        x: 8
        y: 144
        width: parent.width - 16
        height: 114
        size: 36
        minSize: 20
        wrap: true
        shrinkBeforeWrapping: true
        lineHeight: 1.05
    }
    Item { id: researcherCardParent; anchors.fill: parent }
    Tile {
        id: researcherQuantity
        x: 38
        y: parent.height - 30
        width: 120
        height: 62

        Behaviour { type: "QelTriColorBox" }
        HeadingText { id: txt_Label; anchors { fill: parent; margins: 6 } size: 30 }
    }
}
