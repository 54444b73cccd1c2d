import Tovrik

// One reward of a tier. The picture and the texts make room for the claim button while that shows.
Tile {
    id: cell

    Behaviour { type: "RewardTrackRewardView" }

    Item {
        id: prize
        anchors { fill: parent; margins: 10; bottomMargin: btn_Claim.visible ? 92 : 14 }
        opacity: go_ClaimedCheckmark.visible ? 0.55 : 1

        Item {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: Math.min(width, parent.height)

            Image { id: img_Reward; anchors.fill: parent; preserveAspect: true }
            Image {
                id: img_Reward_Tintable
                anchors.fill: parent
                preserveAspect: true

                Behaviour { type: "QelTriColorImage"; property real shadowRange: 0.35; property real highlightRange: 0.8 }
            }
            Item { id: trn_InfoContainer; anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter } }
        }
        Column {
            anchors { left: picture.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 6; rightMargin: 4 }

            NumberText { id: txt_Quantity; width: parent.width; height: 42; size: 38 }
            // A name, such as a capsule's, shrinks a little before it wraps, which Japanese would do after any character.
            KitText {
                id: txt_Desc
                width: parent.width
                height: 52
                size: 24
                minSize: 15
                wrap: true
                shrinkBeforeWrapping: true
                lineHeight: 1
                verticalAlignment: Text.AlignTop
            }
        }
    }
    TapArea {
        id: btn_GachaInfo
        anchors.fill: prize

        Tile {
            x: -4
            y: -4
            width: 40
            height: 40
            color: Look.steel
            lip: 3

            Icon { anchors.centerIn: parent; size: 26; source: "ui/ui-info" }
        }
    }
    Icon { id: go_ClaimedCheckmark; x: 58; y: parent.height / 2; size: 68; source: "ui/ui-check-green"; visible: false }
    ConfirmButton {
        id: btn_Claim
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; bottomMargin: 8 }
        height: Look.touch - 6
        token: "rewardtrackview.claim"
        textSize: 32
        sound: "reward.claim"
        visible: false

        Icon {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            size: 36
            source: "ui/ui-chevron-right"
            visible: !btn_Claim.disabled

            Behaviour { type: "RewardTrackClaimButtonArrowBounce"; property real distance: 14 }
        }
    }
}
