import Tovrik

// A picture in a coloured frame over a caption: researchers, rewards, goods.
Tile {
    id: card
    property alias picture: img_Picture.source
    property alias text: txt_Label.text
    property alias token: txt_Label.token
    property real captionHeight: height * 0.22

    implicitWidth: 200
    implicitHeight: 256
    color: Look.steel
    lip: 8
    shadowColor: Look.shadow
    shadowBlur: 4

    RoundedBox {
        anchors { fill: parent; margins: 12; topMargin: 14; bottomMargin: card.captionHeight + 10 }
        radius: 12
        color: Qt.tint(Theme.colors.night, Qt.alpha(card.color, 0.12))
        bottomColor: Qt.tint(Theme.colors.night, Qt.alpha(card.color, 0.5))
        outlineColor: Look.ink
        outlineWidth: 3

        Image { anchors.fill: parent; source: "effects/fx-glow"; color: Qt.alpha(card.color, 0.6) }
        Image { id: img_Picture; anchors { fill: parent; margins: 6 } preserveAspect: true }
    }
    HeadingText {
        id: txt_Label
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        height: card.captionHeight - 4
        size: Math.min(card.captionHeight * 0.54, 34)
    }
}
