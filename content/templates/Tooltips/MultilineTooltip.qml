import Tovrik

TooltipBubble {
    bubbleHeight: text0.implicitHeight + 36

    Behaviour { type: "TooltipView"; property list<Item> txt_Info: [text0] }

    BodyText { id: text0; x: 24; y: 18; width: parent.width - 48; size: 26 }
}
