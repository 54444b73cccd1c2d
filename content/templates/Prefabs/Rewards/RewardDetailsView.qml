import Tovrik

// The top 230 units are left to the reward track.
Item {
    id: view
    property bool blocksInput: true

    Behaviour {
        type: "RewardDetailsView"
        property string modalStackingType: "VerticalWipe"
        property bool ignoreBackButton: true
        property string navElementName: "RewardDetails"
    }

    Item {
        anchors { centerIn: parent; verticalCenterOffset: 70 }
        width: 750
        height: 1000
        scale: Math.min(1, (view.height - 330) / height)

        Item {
            id: go_Info
            anchors.fill: parent
            opacity: 0

            Rays { x: 375 - width / 2; y: go_CardContainer.y - width / 2; width: 720; color: Qt.alpha(img_RarityBanner.visible ? img_RarityBanner.color : Theme.colors.amber, 0.45) }
            TitleText { id: txt_Name; x: 40; width: 670; height: 70; size: 56 }
            Tile {
                id: img_RarityBanner
                anchors.horizontalCenter: parent.horizontalCenter
                y: 74
                width: 260
                height: 54

                Behaviour { type: "QelTriColorBox" }
                HeadingText { id: txt_Rarity; anchors { fill: parent; margins: 8; topMargin: 4 } size: 30 }
            }
            ColumnLayout {
                x: 70
                y: 630
                width: 610
                spacing: 14

                BodyText { id: txt_Description; Layout.preferredHeight: 76 }
                ResearcherEffect { id: effectView; color: Look.panel }
                ColumnLayout {
                    id: progressView
                    spacing: 8

                    Behaviour {
                        type: "ResearcherRewardProgressView"
                        property string style_StandardProgress: "Container [Rank]"
                        property string style_UpgradeReadyProgress: "Container [Upgrade]"
                    }

                    Inset {
                        implicitHeight: 56
                        color: Look.panel
                        outlineColor: Look.ink
                        outlineWidth: 4
                        Layout.fillWidth: true
                        Layout.leftMargin: 24

                        RoundedBox {
                            id: img_Fill
                            anchors { fill: parent; margins: 4 }
                            radius: 16
                            highlight: 6
                            lip: 8

                            Behaviour { type: "QelTriColorBox" }
                        }
                        ReadyGlint { id: go_LevelUpBar; anchors.fill: img_Fill; radius: 16 }
                        NumberText { id: txt_Count; anchors.fill: parent; size: 36 }
                        Tile {
                            id: img_CardIcon
                            x: -20
                            y: -10
                            width: 56
                            height: 76
                            radius: 10
                            rotation: -8

                            Behaviour { type: "QelTriColorBox" }
                            Icon { anchors.centerIn: parent; size: 34; source: "ui/ui-star" }
                        }
                    }
                    CaptionText { id: txt_Promotion; size: 28; Layout.fillWidth: true; Layout.preferredHeight: 40 }
                }
            }
        }
        Image {
            id: img_Smoke
            anchors.centerIn: go_CardContainer
            width: 760
            height: 760
            source: "effects/sheet-smoke-ring"
            visible: false

            Behaviour { type: "QelAnimatedSpriteImage" }
        }
        Item { id: go_CardContainer; x: 375; y: 376; scale: 1.15 }
        Item { id: go_CardExit; x: 375 + view.width / 2 + 260; y: go_CardContainer.y }
        Item {
            id: go_Currency
            // Beside a researcher's card, whose own rows take the room below it.
            x: effectView.visible ? 528 : 375 - width / 2
            y: effectView.visible ? 340 : 690
            width: effectView.visible ? 204 : 400
            height: effectView.visible ? 64 : 100
            opacity: 0

            Item {
                id: go_ParticleTarget
                anchors.fill: parent

                Behaviour { type: "ParticleCanvasTarget"; property bool registerOnAwake: false }

                Inset { anchors { fill: parent; margins: 6; leftMargin: 24 } radius: height / 2; color: Look.panel }
                Icon { id: img_CurrencyIcon; size: parent.height }
                NumberText { id: txt_Counter; anchors { fill: parent; leftMargin: parent.height + 4; rightMargin: 20 } size: parent.height * 0.5; minSize: 14 }
            }
        }
    }
    TapToContinue { id: btn_Continue; visible: false }
}
