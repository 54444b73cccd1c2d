import Tovrik

// Fills the control that it explains, and shows its bubble above that, or below where there is no room.
Item {
    id: tooltip
    default property alias body: tfm_TooltipPosition.data
    property real bubbleWidth: 120
    property real bubbleHeight: 72
    property bool below: false
    // Set to the room the screen has, so that a long text shrinks rather than runs off the screen.
    property real maxBubbleWidth: 100000

    anchors.fill: parent
    enabled: false
    opacity: 0

    NumberAnimation { objectName: "Intro"; target: tooltip; property: "opacity"; to: 1; duration: 80 }

    RoundedBox {
        id: tfm_BubbleArrowPointer
        x: (tooltip.width - width) / 2
        y: tooltip.below ? tooltip.height : -height
        width: 32
        height: 32
        radius: 5
        rotation: 45
        color: Look.muted
    }
    RoundedBox {
        id: tfm_TooltipPosition
        x: (tooltip.width - width) / 2
        y: tooltip.below ? tooltip.height + 12 : -height - 12
        width: Math.min(tooltip.bubbleWidth, tooltip.maxBubbleWidth)
        height: tooltip.bubbleHeight
        radius: 20
        color: Look.ink
        outlineColor: Look.muted
        outlineWidth: 3
        shadowColor: Look.shadow
        shadowBlur: 10

        ContentSlot { owner: tooltip }
    }
}
