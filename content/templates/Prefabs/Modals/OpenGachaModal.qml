import Tovrik

// It has no backdrop, because the revealed rewards show through from underneath.
Item {
    id: modal
    property bool blocksInput: true

    component Effect: Image {
        id: effect
        property int fps: 24
        property int loops: 1

        anchors.centerIn: parent
        height: width

        Behaviour {
            type: "QelAnimatedSpriteImage"
            property int fps: effect.fps
            property int numLoops: effect.loops
            property real glowBoost: 0.6
        }
    }

    // The place of one card of the summary. Each row is centred.
    component Slot: Item {
        property int index
        readonly property int row: Math.floor(index / parent.columns)
        readonly property int inRow: Math.min(parent.columns, parent.count - row * parent.columns)

        x: parent.width / 2 + (index % parent.columns - (inRow - 1) / 2) * parent.cellWidth * scale
        y: parent.height / 2 + (row - (parent.rows - 1) / 2) * parent.cellHeight * scale
        scale: parent.cardScale
        visible: false
    }

    Behaviour {
        type: "OpenGachaModal"
        property string modalStackingType: "VerticalWipe"
        property bool ignoreBackButton: true
        property string gachaRewardViewRef: "Prefabs/Rewards/GachaRewardView"
        property string outroWooshSound: "whoosh"
        property string capsuleDropSound: "capsule.drop"
        property string capsulePoofSound: "capsule.poof"
        property string electricBlastSound: "capsule.spark"
        property string rattleSound: "capsule.rattle"
        property string capsuleOpenBlastSound: "capsule.open"
    }
    NumberAnimation { objectName: "Outro"; target: modal; property: "opacity"; to: 0; duration: 120 }

    Item {
        id: go_Stage
        property color glow: Theme.colors.amber

        anchors.fill: parent

        ParallelAnimation {
            objectName: "Landed"
            NumberAnimation { targets: [go_Light, go_Captions]; property: "opacity"; to: 1; duration: 250 }
            NumberAnimation { target: go_Light; property: "scale"; from: 0.3; to: 1; duration: 450; easing.type: Easing.OutBack }
        }
        ParallelAnimation {
            objectName: "Charging"
            NumberAnimation { target: go_Captions; property: "opacity"; to: 0; duration: 150 }
            NumberAnimation { target: go_Light; property: "opacity"; to: 1; duration: 100 }
            NumberAnimation { target: go_Light; property: "scale"; to: 1.6; duration: 1100; easing.type: Easing.InCubic }
        }
        ParallelAnimation {
            objectName: "Burst"
            PropertyAction { target: go_Captions; property: "opacity"; value: 0 }
            NumberAnimation { target: go_Light; property: "opacity"; to: 0; duration: 300 }
            NumberAnimation { target: img_Flash; property: "opacity"; from: 0.45; to: 0; duration: 350; easing.type: Easing.OutQuad }
            NumberAnimation { target: img_Shockwave; property: "opacity"; from: 1; to: 0; duration: 500 }
            NumberAnimation { target: img_Shockwave; property: "scale"; from: 0.3; to: 2.4; duration: 500; easing.type: Easing.OutCubic }
        }

        Item {
            id: go_Light
            anchors.centerIn: parent
            opacity: 0

            Rays { anchors.centerIn: parent; width: 1150; color: Qt.alpha(go_Stage.glow, 0.45) }
            Icon { anchors.centerIn: parent; size: 900; source: "effects/fx-glow"; color: Qt.alpha(go_Stage.glow, 0.6) }
            Particles {
                anchors.centerIn: parent
                width: 640
                height: 640
                source: "effects/fx-sparkle"
                color: Look.bright
                autoPlay: true
                looping: true
                rate: 9
                life: 1.4
                speed: 30
                direction: 90
                size: 36
                variation: 0.5
                fadeIn: 0.4
                fadeOut: 0.5
            }
        }
        Effect { id: electricBlastEffect; width: 900; source: "effects/sheet-blast"; fps: 32 }
        Effect { id: capsulePoofEffect; width: 760; height: 320; anchors.verticalCenterOffset: 180; source: "effects/sheet-smoke-ring" }
        Effect { id: capsuleOpenSmokeEffect; width: 760; source: "effects/sheet-smoke"; color: Look.bright; fps: 30 }
        Item {
            id: capsuleContainer
            anchors.centerIn: parent
            // It breathes for as long as it waits for the tap.
            scale: 1 + breath * go_Captions.opacity
            property real breath

            SequentialAnimation on breath {
                loops: Animation.Infinite
                NumberAnimation { to: 0.04; duration: 650; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0; duration: 650; easing.type: Easing.InOutSine }
            }
        }
        Effect { id: electricVerticalEffect; width: 560; source: "effects/sheet-lightning"; fps: 30; loops: 2 }
        Effect { id: electricCrossEffect; width: 640; source: "effects/sheet-arc"; fps: 30; loops: 2 }
        Effect { id: capsulePeelEffect; width: 820; source: "effects/sheet-explosion"; fps: 32 }
        Icon { id: img_Shockwave; anchors.centerIn: parent; size: 600; source: "effects/fx-shockwave"; color: go_Stage.glow; opacity: 0 }
        Particles {
            anchors.centerIn: parent
            width: 160
            height: 160
            source: "effects/fx-confetti"
            colors: [Theme.colors.amber, Theme.colors.teal, Theme.colors.red, Theme.colors.violet, Theme.colors.snow]
            autoPlay: false
            looping: false
            rate: 0
            burst: 70
            life: 1.6
            speed: 1300
            direction: 90
            spread: 360
            gravity: 900
            drag: 2
            size: 34
            spin: 420
            variation: 0.5
            fadeOut: 0.4
        }
        Graphic { id: img_Flash; anchors.fill: parent; color: go_Stage.glow; shader: "UI/Additive"; opacity: 0 }

        Item {
            id: go_Captions
            anchors.centerIn: parent
            opacity: 0

            TitleText { id: txt_CapsuleName; x: -340; y: -400; width: 680; height: 80; size: 60 }
            HeadingText { x: -340; y: 310; width: 680; height: 60; size: 40; color: Theme.colors.amber; token: "gacha.open.prompt" }
        }
    }
    Button { id: openCapsuleButton; anchors.fill: parent }
    SecondaryButton {
        id: skipRewardsButton
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
        visible: false
        icon: "ui/ui-skip"
        iconSize: 40
        token: "gacha.open.skip"
    }

    Banner {
        id: rewardSummaryText
        anchors { horizontalCenter: parent.horizontalCenter; bottom: cardDestinationsLayout.top; bottomMargin: 12 }
        visible: false
        token: "gacha.summary.title"
    }
    Item {
        id: cardDestinationsLayout
        readonly property int count: visibleChildren.length
        readonly property int columns: Math.max(1, count <= 3 ? count : count === 4 ? 2 : count <= 9 ? 3 : 4)
        readonly property int rows: Math.max(1, Math.ceil(count / columns))
        readonly property real cellWidth: 268
        readonly property real cellHeight: 510
        readonly property real cardScale: Math.min(1, width / (columns * cellWidth), (modal.height - 350) / (rows * cellHeight))

        anchors.centerIn: parent
        width: 726
        height: rows * cellHeight * cardScale + 20

        Slot { index: 0 } Slot { index: 1 } Slot { index: 2 } Slot { index: 3 }
        Slot { index: 4 } Slot { index: 5 } Slot { index: 6 } Slot { index: 7 }
        Slot { index: 8 } Slot { index: 9 } Slot { index: 10 } Slot { index: 11 }
        Slot { index: 12 } Slot { index: 13 } Slot { index: 14 } Slot { index: 15 }
    }
    Item { id: rewardStartTransform; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom } }
    Item { id: offScreenTransform; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 400 } }
    ConfirmButton {
        id: claimRewardsButton
        anchors { horizontalCenter: parent.horizontalCenter; top: cardDestinationsLayout.bottom; topMargin: 20 }
        width: 380
        height: 108
        visible: false
        textSize: 44
        token: "gacha.summary.claim"
        sound: "reward.claim"

        Behaviour { type: "AnimateSpriteShine"; property real shineTimer: 2 }
    }
}
