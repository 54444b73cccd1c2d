import Tovrik

// A row as wide as the store's list.
Item {
    id: tile
    property bool ready: false

    implicitWidth: 686
    implicitHeight: 280
    Layout.fillWidth: true

    Behaviour {
        type: "StoreFreeGachaView"
        property string buttonActiveStyle: "Upgrade"
        property string buttonDisabledStyle: "Neutral"
    }

    Behaviour { type: "TutorialTarget"; property string targetId: "Free Capsule"; property string registerOn: "Enable" }

    TapArea {
        id: btn_Claim
        anchors.fill: parent
        pressedScale: 0.98

        Tile { anchors.fill: parent }
        Item {
            x: 6
            y: 6
            width: 284
            height: parent.height - 16
            clip: true

            Rays { anchors.centerIn: parent; width: 300; visible: tile.ready }
            Icon {
                id: img_Icon
                property real sway

                anchors.centerIn: parent
                size: 210
                rotation: tile.ready ? sway : 0

                SequentialAnimation on sway {
                    running: tile.ready
                    loops: Animation.Infinite
                    NumberAnimation { to: 7; duration: 90 }
                    NumberAnimation { to: -7; duration: 140 }
                    NumberAnimation { to: 0; duration: 400; easing.type: Easing.OutElastic }
                    PauseAnimation { duration: 1600 }
                }
            }
        }
        Badge { id: readyCountBadgeView; x: 212; y: 28; implicitHeight: 54 }
        Icon { id: go_SupremePassBadge; x: 16; y: 16; size: 64; source: "icons/supremepass"; visible: false }
        ColumnLayout {
            id: column
            x: 296
            y: 18
            width: parent.width - x - Look.margin
            spacing: 0

            HeadingText { id: txt_Name; size: 38; Layout.fillWidth: true }
            CaptionText { id: txt_StateSubText; color: Look.text; Layout.fillWidth: true; Layout.topMargin: 2 }
            NumberText { id: txt_State; size: 40; color: Theme.colors.amber; Layout.fillWidth: true; Layout.topMargin: 4 }
        }
        ConfirmButton {
            id: btn_FreeCapsuleButton
            anchors { left: column.left; right: column.right; bottom: parent.bottom; bottomMargin: 24 }
            height: Look.touch

            Behaviour { type: "AnimateSpriteShine" }
        }
    }
}
