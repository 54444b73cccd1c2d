import Tovrik

// The background of a bundle's card: a framed sky in the bundle's colour, on which its goods are shown.
Panel {
    id: background
    property color sky
    property string emblem

    anchors.fill: parent
    blocksInput: false
    color: Qt.tint(Look.panel, Qt.alpha(sky, 0.15))
    radius: 28

    Item {
        x: 12
        y: 12
        width: parent.width - 24
        height: 460
        clip: true

        RoundedBox { anchors.fill: parent; radius: 0; color: Qt.darker(background.sky, 2.2); bottomColor: Qt.darker(background.sky, 1.1) }
        Image { x: (parent.width - width) / 2; y: -190; width: 1040; height: width; source: "effects/fx-rays"; color: Qt.alpha(Look.bright, 0.3) }
        Icon { x: 24; y: 62; size: 140; rotation: -12; source: background.emblem }
        Icon { x: 210; y: 120; size: 52; source: "effects/fx-sparkle" }
        Icon { x: parent.width - 290; y: 76; size: 40; source: "effects/fx-sparkle" }
        Icon { x: parent.width - 76; y: 160; size: 56; source: "effects/fx-sparkle" }
    }
    RoundedBox { x: 8; y: 8; width: parent.width - 16; height: 468; radius: 16; color: "transparent"; outlineColor: Look.ink; outlineWidth: 6 }
}
