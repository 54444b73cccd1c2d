import Tovrik

Item {
    implicitWidth: 280
    implicitHeight: 88

    Behaviour { type: "SimpleRewardView" }

    Icon { id: img_Icon; anchors.verticalCenter: parent.verticalCenter; size: 80 }
    Image {
        id: img_TintableIcon
        anchors.fill: img_Icon
        preserveAspect: true

        Behaviour { type: "QelTriColorImage" }
    }
    ColumnLayout {
        anchors { left: img_Icon.right; leftMargin: 12; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 0

        NumberText { id: txt_Description; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        CaptionText { id: txt_UnlockRank; visible: text !== ""; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
    }
}
