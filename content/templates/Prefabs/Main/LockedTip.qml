import Tovrik

// Tells what a tap on its parent, which is shut for now, will open and when.
TapArea {
    id: tip
    property string token

    anchors.fill: parent
    pressedScale: 1
    sound: "button.denied"

    Behaviour {
        type: "TooltipSpawnerComponent"
        property string tooltipType: "Text"
        property var textComponent: [tip.token]
    }
}
