import Tovrik

// The arrow of an idle hint, which code places by its tip.
Image {
    property bool pointsUp: false
    property bool ambient: true

    width: 96
    height: 96
    visible: false
    transformOrigin: pointsUp ? Item.Top : Item.Bottom
    source: pointsUp ? "ui/ui-arrow-up" : "ui/ui-arrow-down"
    color: Theme.colors.amber

    Behaviour { type: "ShownArrow" }
    Behaviour {
        type: "QelTriColorImage"
        property color shadowColor: Look.ink
        property real shadowRange: 0.9
        property real highlightRange: 1
    }
}
