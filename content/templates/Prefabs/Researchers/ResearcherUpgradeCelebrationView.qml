import Tovrik

Item {
    property bool blocksInput: true
    anchors.fill: parent

    Behaviour { type: "ResearcherUpgradeCelebrationView" }

    Graphic {
        id: img_Wipe
        anchors.fill: parent
        color: Theme.colors.night

        Behaviour { type: "QelIrisWipeImage" }
    }
    Item {
        id: go_View
        anchors { centerIn: parent; verticalCenterOffset: -30 }
        width: 750
        height: 1000
        scale: Math.min(1, (parent.height - 160) / height)

        Item {
            id: go_IconEffect
            anchors.centerIn: img_TargetIcon

            Rays { anchors.centerIn: parent; width: 820 }
            Particles {
                anchors.centerIn: parent
                width: 300
                height: 200
                source: "effects/fx-sparkle"
                colors: [Theme.colors.amber, Theme.colors.teal, Look.bright]
                autoPlay: true
                looping: true
                rate: 14
                life: 1.4
                speed: 200
                spread: 360
                size: 44
                endScale: 0.2
                variation: 0.4
                fadeOut: 0.4
            }
        }
        Item {
            id: go_Top
            anchors.fill: parent

            Image { x: 95; y: 150; width: 560; height: 560; source: "effects/fx-glow"; color: Qt.alpha(Theme.colors.teal, 0.5) }
            Banner { x: 55; color: Theme.colors.teal; token: "researcherupgrade.title" }
            TitleText {
                id: txt_TargetName
                x: 40
                y: 130
                width: 670
                height: 100
                minSize: 36
                wrap: true
                // A name breaks only where it cannot shrink onto one line: Japanese would break it anywhere.
                shrinkBeforeWrapping: true
                lineHeight: 1
            }
        }
        Image {
            id: img_Smoke
            anchors.centerIn: img_TargetIcon
            width: 640
            height: 640
            source: "effects/sheet-smoke-ring"

            Behaviour { type: "QelAnimatedSpriteImage" }
        }
        Icon { id: img_TargetIcon; x: 225; y: 280; size: 300 }
        Tile {
            id: go_Info
            x: 70
            y: 640
            width: 610
            height: 350
            color: Look.panel

            RowLayout {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26

                Label { id: txt_EffectIcon; size: 44 }
                HeadingText { id: txt_EffectName; size: 38 }
            }
            NumberText { id: txt_EffectQuantity; anchors.horizontalCenter: parent.horizontalCenter; y: 100; width: 380; height: 110; size: 80; tabular: false }
            BodyText { id: txt_Description; x: 30; y: 224; width: 550; height: 100 }
        }
    }
    TapToContinue { id: btn_Continue }
}
