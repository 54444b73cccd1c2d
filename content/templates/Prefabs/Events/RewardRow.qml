import Tovrik

Item {
    id: rewardRow
    width: parent.width
    height: 102

    Behaviour {
        type: "LteRewardListElemView"
        property list<Item> rootImageList: [go_TopBar, go_BottomBar]
        property list<Item> rankImageList: [img_FillTop, img_FillBottom, img_Selected]
        property string greenText: "AzoBlackItalic Green Color Text"
    }

    RoundedBox { id: img_Row; anchors { fill: parent; margins: 2 } radius: 16; color: Qt.alpha(Look.bright, 0.06) }
    RoundedBox {
        id: img_Selected
        anchors { fill: parent; margins: 2 }
        radius: 16

        RoundedBox { anchors { fill: parent; margins: 4 } radius: 12; color: Look.raised }
    }

    Item {
        id: go_MilestoneDetails
        width: 116
        height: parent.height

        Graphic {
            id: go_TopBar
            x: 52
            width: 12
            height: parent.height / 2

            Graphic { id: img_FillTop; anchors.fill: parent }
        }
        Graphic {
            id: go_BottomBar
            x: 52
            y: height
            width: 12
            height: parent.height / 2

            Graphic { id: img_FillBottom; anchors.fill: parent }
        }
        Tile {
            id: img_RankIcon
            anchors.centerIn: parent
            width: 68
            height: 68
            radius: 34

            Behaviour { type: "QelTriColorBox" }
            NumberText { id: txt_RankValue; anchors { fill: parent; margins: 8; topMargin: 4 } }
        }
        Icon { id: img_LockIcon; x: 72; y: 56; size: 34; source: "ui/ui-lock" }
        Icon { id: go_Checkmark; x: 68; y: 52; size: 40; source: "ui/ui-check-green" }
    }

    ColumnLayout {
        x: 124
        anchors.verticalCenter: parent.verticalCenter
        width: rewardView.x - x - 8
        spacing: 0

        // A long rank shrinks a little, then takes two lines, and the column keeps only the lines that it draws.
        HeadingText {
            id: txt_PlacementName
            size: 28
            minSize: 20
            wrap: true
            shrinkBeforeWrapping: true
            lineHeight: 1
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            Layout.preferredHeight: Math.ceil(contentHeight)
            Layout.maximumHeight: 56
        }
        HeadingText { id: txt_Status; size: 22; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        CaptionText { id: txt_BracketName; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
    }
    BracketBadge { id: bracketBadgeView; x: rewardView.x - 52; anchors.verticalCenter: parent.verticalCenter }

    Item {
        id: rewardView
        x: parent.width - width - 8
        width: 250
        height: parent.height

        Behaviour { type: "SimpleRewardView" }

        Icon { id: img_Icon; anchors.verticalCenter: parent.verticalCenter; size: 80 }
        Icon { id: img_TintableIcon; anchors.fill: img_Icon; Behaviour { type: "QelTriColorImage" } }
        NumberText { id: txt_Description; x: 88; y: 14; width: 110; height: 40; horizontalAlignment: Text.AlignLeft }
        // A name shrinks a little to stay on one line, and wraps onto a second only where it is still too wide,
        // as a Turkish time warp is; Japanese would otherwise break after any character.
        CaptionText {
            id: txt_UnlockRank
            x: 88
            y: 54
            width: 160
            height: 44
            size: 22
            minSize: 17
            wrap: true
            shrinkBeforeWrapping: true
            lineHeight: 1
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
        }
        Item { id: trn_InfoContainer; x: 40; y: 16 }
    }
    TapArea {
        id: btn_GachaInfo
        anchors.fill: rewardView

        Icon { x: parent.width - 44; y: 12; size: 38; source: "ui/ui-info" }
    }
}
