import Tovrik

// The frame rate, in the top left corner. For developers only.
Item {
    property int sortingOrder: 950
    anchors.fill: parent

    Behaviour { type: "FPSDisplay" }

    KitText {
        id: txt_Fps
        x: Look.gap
        y: Look.gap
        size: 40
        color: "white"
        horizontalAlignment: Text.AlignLeft
    }
}
