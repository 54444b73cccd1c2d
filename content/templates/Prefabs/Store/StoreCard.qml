import Tovrik

// The base of the upright cards: a name, a picture, a line of the card's own, and the price.
Tile {
    id: card
    default property alias body: cardLine.data
    property color glow: Theme.colors.amber

    implicitWidth: 220
    implicitHeight: 420
    Layout.fillWidth: true

    // A name shrinks a little before it wraps, which Japanese would do after any character.
    HeadingText {
        id: txt_Name
        x: 10
        y: 14
        width: parent.width - 20
        height: 64
        text: "{0}"
        size: 28
        minSize: 22
        wrap: true
        shrinkBeforeWrapping: true
        lineHeight: 1.05
    }
    Inset {
        x: 10
        y: 82
        width: parent.width - 20
        height: 168
        radius: 16

        Image { anchors.fill: parent; source: "effects/fx-glow"; color: Qt.alpha(card.glow, 0.55) }
        Icon { id: img_Picture; anchors.centerIn: parent; size: 150 }
    }
    Item {
        id: cardLine
        x: 10
        y: 254
        width: parent.width - 20
        height: 60

        ContentSlot { owner: card }
    }
    PriceButton {
        id: btn_Buy
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; bottomMargin: 16 }
        height: Look.touch
        icon: ""

        RowLayout {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 20)
            spacing: 6

            Icon { id: img_Currency; size: 48 }
            NumberText { id: txt_Price; text: "{0}"; size: 36; Layout.fillWidth: true }
        }
    }
    Tag { id: valueBanner; anchors.horizontalCenter: parent.horizontalCenter; y: 218; width: Math.min(implicitWidth, parent.width - 8); height: 42; color: Theme.colors.red }
    Tag { id: discountBadge; x: 4; y: 76; height: 42 }
}
