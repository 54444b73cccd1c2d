import Tovrik

// In the town a button comes to cover the full bar. On a voyage the bar itself is the button, and ends in the
// reward that the rank earns.
Item {
    id: rankBar
    property bool voyage: false
    property bool complete: false

    anchors.fill: parent

    Behaviour {
        type: "RankProgressView"
        property string progressToken: "rankbar.progress"
        property color positionMarkerEnabled: Theme.colors.amber
        property color positionMarkerDisabled: Look.disabled
    }
    Behaviour { type: "RankProgressEffectsView" }
    Behaviour { type: "RankProgressLayoutView" }

    TapArea { id: btn_Career; anchors.fill: parent; visible: rankBar.voyage; sound: "button.menu" }
    ProgressBar {
        id: track
        anchors { left: parent.left; leftMargin: 62; right: parent.right; rightMargin: rankBar.voyage ? 66 : 0 }
        anchors.verticalCenter: parent.verticalCenter
        height: 62

        RankBarFill { id: unlockProgressSlider; color: rankBar.complete ? Theme.colors.amber : Look.steel }
        RankBarFill { id: claimProgressSlider; color: rankBar.complete ? Theme.colors.amber : Theme.colors.teal }
        RankBarFill {
            id: leaderboardProgress
            color: Theme.colors.violet

            Tile {
                id: img_LeaderboardPositionMarker
                x: 24 + leaderboardProgress.progress * (parent.width - width - 24)
                anchors.verticalCenter: parent.verticalCenter
                width: 116
                height: 50
                radius: 16

                NumberText { id: txt_LeaderboardPosition; anchors { fill: parent; margins: 8; topMargin: 4 } size: 28 }
                Spinner { id: go_Spinner; anchors { centerIn: parent; verticalCenterOffset: -2 } size: 34 }
            }
        }
        Item {
            id: trn_MissionCountText
            anchors { fill: parent; leftMargin: 40; rightMargin: 24 }

            NumberText { id: txt_Progress; anchors.fill: parent; size: 30 }
        }
        CaptionText {
            id: go_LeaderPlacementText
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: -4 }
            visible: false
            token: "rankbar.placement"
            size: 22
            outlineWidth: 3
        }
    }
    Item {
        id: rankUpButtonView
        anchors { fill: parent; leftMargin: 56 }

        Behaviour {
            type: "RankUpButtonView"
            property Item button: rankBar.voyage ? btn_Career : btn_RankUp
        }

        PrimaryButton {
            id: btn_RankUp
            anchors.fill: parent

            Behaviour { type: "TutorialTarget"; property string targetId: "Rank Up Button"; property string registerOn: "Enable" }
            HeadingText { id: txt_RankUpButton; anchors { fill: parent; leftMargin: 90; rightMargin: 90 } size: 40 }
        }
        Particles {
            id: img_RankUpButtonEffect
            anchors { fill: parent; margins: 12 }
            source: "effects/fx-sparkle"
            colors: [Look.bright]
            rate: 5
            life: 0.9
            speed: 30
            size: 30
            fadeIn: 0.3
            fadeOut: 0.5
            looping: true
            autoPlay: true
        }
    }
    Item {
        anchors { fill: track; margins: Look.outline }
        clip: true

        Image {
            id: img_RankUpBarEffect
            anchors { left: parent.left; leftMargin: -width; verticalCenter: parent.verticalCenter }
            width: 220
            height: 150
            source: "effects/fx-glow"
            color: Qt.alpha(Look.bright, 0.9)
        }
    }
    Icon {
        id: img_SmokeEffect
        anchors.centerIn: track
        size: 300
        source: "effects/sheet-smoke-ring"

        Behaviour { type: "QelAnimatedSpriteImage" }
    }
    Icon { id: img_LteRewardIcon; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 84 }
    Icon { id: img_GreenCheck; anchors.centerIn: img_LteRewardIcon; size: 68; source: "ui/ui-check-green" }
    RankMedal {
        id: medal
        anchors.verticalCenter: parent.verticalCenter
        size: 96

        Behaviour { type: "RankPortraitView" }
        Behaviour { type: "RankView" }
    }
    Icon {
        id: img_RankUpArrow
        x: 98
        y: 12
        size: 54
        source: "ui/ui-upgrade"

        SequentialAnimation on y {
            running: img_RankUpArrow.visible
            loops: Animation.Infinite
            NumberAnimation { from: 17; to: 8; duration: 500; easing.type: Easing.OutQuad }
            NumberAnimation { to: 17; duration: 300; easing.type: Easing.InQuad }
        }
    }
    // The left end of the rank-up button, where the arrow meets it from the side.
    Item { id: trn_HintTarget; x: rankUpButtonView.x; y: parent.height / 2 }
    HintArrow { id: img_HintArrow; property int sortingOrder: 2; pointsUp: true }
}
