import Tovrik

// What the player wrote, on the right.
Item {
    implicitHeight: bubble.height
    Layout.fillWidth: true

    Bubble {
        id: bubble
        anchors.right: parent.right
        width: parent.width * 0.82
        height: words.implicitHeight + 32
        color: Theme.colors.amber

        ColumnLayout {
            id: words
            x: 18
            y: 14
            width: parent.width - 36
            spacing: 2

            BodyText { id: txt_Text; size: 25; color: Look.ink; outlineWidth: 0; horizontalAlignment: Text.AlignLeft }
            CaptionText { id: txt_Time; size: 20; color: Qt.alpha(Look.ink, 0.7); outlineWidth: 0; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
        }
    }
}
