import Tovrik

// The developers' cheat keys, with the time speed they set shown for a moment. For developers only, so its
// words are not translated.
Item {
    anchors.fill: parent

    Behaviour { type: "CheatKeys" }

    RoundedBox {
        id: go_TimeSpeed
        property int sortingOrder: 950
        y: (parent.height - height) / 2
        width: parent.width
        height: 50
        color: Qt.alpha(Look.ink, 0.7)

        KitText { id: txt_TimeSpeed; anchors.centerIn: parent; size: 30; color: "white" }
    }
}
