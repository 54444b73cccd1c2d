import Tovrik

Graphic {
    id: tint
    property bool blocksInput: true

    color: Look.tint

    Behaviour { type: "TintModal" }
    NumberAnimation { objectName: "Intro"; target: tint; property: "opacity"; from: 0; to: 1; duration: 160 }
    NumberAnimation { objectName: "Outro"; target: tint; property: "opacity"; to: 0; duration: 100 }
}
