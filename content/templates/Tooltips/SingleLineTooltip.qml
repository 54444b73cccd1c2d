import Tovrik

TooltipBubble {
    bubbleWidth: Math.max(120, lines.implicitWidth + 48)
    bubbleHeight: 76

    Behaviour {
        type: "TooltipView"
        property list<Item> img_Icons: [icon0, icon1, icon2, icon3]
        property list<Item> txt_Info: [text0, text1, text2, text3]
    }

    RowLayout {
        id: lines
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 48)
        spacing: 8

        Icon { id: icon0; size: 52; visible: false }
        HeadingText { id: text0; size: 28; minSize: 16; visible: false; Layout.fillWidth: true }
        Icon { id: icon1; size: 52; visible: false; Layout.leftMargin: 12 }
        HeadingText { id: text1; size: 28; minSize: 16; visible: false; Layout.fillWidth: true }
        Icon { id: icon2; size: 52; visible: false; Layout.leftMargin: 12 }
        HeadingText { id: text2; size: 28; minSize: 16; visible: false; Layout.fillWidth: true }
        Icon { id: icon3; size: 52; visible: false; Layout.leftMargin: 12 }
        HeadingText { id: text3; size: 28; minSize: 16; visible: false; Layout.fillWidth: true }
    }
}
