import Tovrik

Item {
    anchors.fill: parent

    Behaviour { type: "MissionView"; property string newMissionAudioClip: "mission.new" }

    Item {
        id: trn_VisualContainer
        anchors.fill: parent

        TapArea {
            id: btn_Info
            anchors.fill: parent
            sound: "button.menu"

            Tile { anchors.fill: parent; outlineColor: btn_Claim.visible ? Theme.colors.teal : Look.ink }
            Icon { id: img_ResourceIcon; x: 10; y: 16; size: 72 }
            KitText {
                id: txt_MissionName
                anchors { left: img_ResourceIcon.right; leftMargin: 6; right: parent.right; rightMargin: 10 }
                y: 12
                height: 80
                font: "BodyBold"
                size: 24
                minSize: 17
                lineHeight: 1.05
                wrap: true
                horizontalAlignment: Text.AlignLeft
            }
            Item {
                id: go_InProgressState
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: 18 }
                height: 42

                ProgressBar { id: bar; anchors { fill: parent; rightMargin: 28 } }
                NumberText { id: txt_Progress; anchors { fill: bar; leftMargin: 8; rightMargin: 26 } size: 24; minSize: 12 }
            }
        }
        ConfirmButton {
            id: btn_Claim
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; bottomMargin: 12 }
            height: 60
            depth: 7
            radius: 16
            sound: "button.menu"

            Behaviour { type: "AnimateSpriteShine" }
            HeadingText { anchors { fill: parent; leftMargin: 12; rightMargin: 52 } token: "missions.claim"; size: 28 }
        }
        Icon {
            id: img_RewardIcon
            anchors { right: parent.right; rightMargin: 8; bottom: parent.bottom; bottomMargin: 12 }
            size: 58
        }
    }
    Icon {
        id: img_SmokeEffect
        anchors.centerIn: parent
        size: 280
        source: "effects/sheet-smoke-ring"

        Behaviour { type: "QelAnimatedSpriteImage" }
    }
    Icon {
        id: img_NewMissionEffect
        anchors.centerIn: parent
        size: 220
        source: "effects/sheet-twinkle"
        color: Theme.colors.amber

        Behaviour { type: "QelAnimatedSpriteImage"; property int numLoops: 0 }
    }
}
