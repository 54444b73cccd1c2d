import Tovrik

// An icon over its amount. The card names the gift itself, so the caption stays hidden.
Item {
    property alias iconSize: img_Icon.size

    height: 108

    Behaviour { type: "SimpleRewardView" }

    Icon { id: img_Icon; x: (parent.width - width) / 2; y: (76 - height) / 2 }
    Image {
        id: img_TintableIcon
        anchors.fill: img_Icon
        preserveAspect: true

        Behaviour { type: "QelTriColorImage" }
    }
    NumberText { id: txt_Description; y: 74; width: parent.width; height: 34; size: 28 }
    CaptionText { id: txt_UnlockRank; visible: false }
}
