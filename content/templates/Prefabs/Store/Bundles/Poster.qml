import Tovrik

// The background of a bundle's card: a picture in a frame.
Panel {
    id: poster
    property alias picture: img_Poster.source

    anchors.fill: parent
    blocksInput: false
    radius: 28

    Item {
        anchors { fill: parent; margins: 12 }
        clip: true

        Item {
            width: parent.width
            height: 460
            clip: true

            Image { id: img_Poster; anchors.centerIn: parent; width: Math.max(parent.width, parent.height * 750 / 420); height: width * 420 / 750 }
        }
    }
    RoundedBox { x: 8; y: 8; width: parent.width - 16; height: 468; radius: 16; color: "transparent"; outlineColor: Look.ink; outlineWidth: 6 }
}
