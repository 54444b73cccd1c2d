import Tovrik

Item {
    id: face
    property real cardHeight: 414

    Behaviour {
        type: "ResearcherRewardCardView"
        property string objectiveProgress: "Container [Rank]"
        property string standardProgress: "Container [Upgrade]"
        property string rankContainer: "Container [Rank]"
        property string rankFire: "Fire [Level Up]"
    }

    Item {
        id: go_MaxLevelFrames
        anchors.fill: img_RarityBorder

        RoundedBox {
            anchors { fill: parent; margins: -6 }
            radius: 30
            color: Theme.colors.amber
            shade: 0.2
            outlineColor: Look.ink
            outlineWidth: 2
        }
    }
    Tile {
        id: img_RarityBorder
        anchors { fill: parent; margins: 6; topMargin: 14; bottomMargin: 10 }
        radius: 24
        lip: 10
        shadowColor: go_MaxLevelFrames.visible ? "transparent" : Look.shadow
        shadowBlur: 6

        Behaviour { type: "QelTriColorBox" }

        RoundedBox {
            id: window
            x: 12
            y: 14
            width: parent.width - 24
            // The portrait takes the room that the rows below it leave.
            height: txt_Name.y - y - (!txt_Name.visible ? -50 : img_LevelBackground.visible ? 22 : 6)
            radius: 14
            color: Qt.tint(Theme.colors.night, Qt.alpha(img_RarityBorder.color, 0.12))
            bottomColor: Qt.tint(Theme.colors.night, Qt.alpha(img_RarityBorder.color, 0.55))
            outlineColor: Look.ink
            outlineWidth: 3

            Item {
                anchors { fill: parent; margins: 3 }
                clip: true

                Image { anchors.fill: parent; source: "effects/fx-glow"; color: Qt.alpha(img_RarityBorder.color, 0.7) }
                Image {
                    id: img_Fire
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -60 }
                    width: 520
                    height: parent.height + 130
                    source: "effects/sheet-fire"
                    visible: false

                    Behaviour { type: "QelAnimatedSpriteImage"; property int numLoops: 0; property int fps: 16 }
                }
                Image {
                    id: img_Portrait
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -height * 0.08 }
                    width: height
                    height: Math.min(parent.height * 1.06, 262)
                    tint: go_Lock.visible ? Look.ink : "white"
                }
            }
        }
        RoundedBox {
            id: go_NotFoundTint
            anchors { fill: parent; margins: 3 }
            radius: 21
            color: Qt.alpha(Theme.colors.night, 0.5)
        }
        HeadingText {
            id: txt_Name
            x: 12
            y: rows.y - height
            width: parent.width - 24
            height: 58
            size: 26
            minSize: 18
            wrap: true
            shrinkBeforeWrapping: true
            lineHeight: 1
        }
        Column {
            id: rows
            x: 12
            y: parent.height - height - 18
            width: parent.width - 24
            spacing: 6

            Inset {
                id: go_Icons
                width: parent.width
                height: 66
                radius: 14

                RowLayout {
                    anchors.centerIn: parent
                    spacing: 20

                    Item {
                        id: go_Industry
                        implicitWidth: 56
                        implicitHeight: 56

                        Icon { id: img_Industry; size: 56 }
                    }
                    Item {
                        id: go_Effect
                        implicitWidth: 56
                        implicitHeight: 56

                        Icon { id: img_Effect; size: 56 }
                        Label { id: txt_Effect; anchors.centerIn: parent; size: 44 }
                    }
                }
            }
            Inset {
                id: go_Unlock
                width: parent.width
                height: 66
                radius: 14

                HeadingText { id: txt_UnlockRank; anchors { fill: parent; margins: 8 } }
            }
            RoundedBox {
                id: img_ProgressWell
                width: parent.width
                height: 50
                radius: 14
                tint: txt_MaxLevel.visible ? "white" : Qt.rgba(0.35, 0.35, 0.35, 1)
                outlineColor: Look.ink
                outlineWidth: 3

                RoundedBox {
                    id: img_ProgressFill
                    anchors { fill: parent; margins: 3 }
                    radius: 11
                    highlight: 5
                    lip: 6

                    Behaviour { type: "QelTriColorBox" }
                }
                ReadyGlint { id: go_LevelUpBar; anchors.fill: img_ProgressFill; radius: 11 }
                NumberText { id: txt_CardCount; anchors { fill: parent; margins: 6 } size: 30 }
                HeadingText { id: txt_NotAvailable; anchors { fill: parent; margins: 6 } size: 26 }
                HeadingText { id: txt_MaxLevel; anchors { fill: parent; margins: 6 } size: 28; token: "rewardcardview.maxlevel" }
            }
            Inset {
                id: img_DupeCount
                width: parent.width
                height: 66
                radius: 14
                tint: Qt.rgba(0.45, 0.45, 0.45, 1)

                NumberText { id: txt_DupeCount; anchors { fill: parent; margins: 4 } size: 48 }
            }
        }
        Icon { id: go_Lock; anchors.centerIn: window; size: 84; source: "ui/ui-lock" }
        Tile {
            id: img_LevelBackground
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: window.bottom; verticalCenterOffset: -3 }
            width: 140
            height: 44
            radius: 14
            lip: 4
            highlight: 2

            Behaviour { type: "QelTriColorBox" }

            HeadingText { id: txt_Level; anchors { fill: parent; margins: 6; topMargin: 2 } size: 25 }
        }
    }
    Icon {
        id: go_Promote
        x: parent.width - 66
        size: 64
        source: "ui/ui-upgrade"

        SequentialAnimation on y {
            running: go_Promote.visible
            loops: Animation.Infinite

            NumberAnimation { from: 14; to: 0; duration: 320; easing.type: Easing.OutQuad }
            NumberAnimation { from: 0; to: 14; duration: 320; easing.type: Easing.InQuad }
        }
    }
    Tag { id: go_New; y: 8; rotation: -8; color: Theme.colors.red; token: "rewardcardview.new" }
}
