import Tovrik

// What the desk answered, on the left.
Item {
    implicitHeight: bubble.height
    Layout.fillWidth: true

    Bubble {
        id: bubble
        width: parent.width * 0.88
        height: words.implicitHeight + 32

        ColumnLayout {
            id: words
            x: 18
            y: 14
            width: parent.width - 36
            spacing: 2

            CaptionText { token: "support.conversation.desk"; size: 20; color: Theme.colors.steel; outlineWidth: 0; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            BodyText { id: txt_Text; size: 25; color: Look.ink; outlineWidth: 0; horizontalAlignment: Text.AlignLeft }
            CaptionText { id: txt_Time; size: 20; color: Qt.alpha(Look.ink, 0.6); outlineWidth: 0; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        }
    }
}
