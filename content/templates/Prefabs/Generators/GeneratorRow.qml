import Tovrik
import "../Badges"

Item {
    id: row
    // A manual generator waits for a tap.
    property bool ready: false
    // An arrow of a tutorial or a hint shows, and the hand gives way to it.
    property bool arrowShown: false

    implicitHeight: go_Locked.visible ? 132 : 166
    Layout.fillWidth: true

    Behaviour {
        type: "GeneratorView"
        property real buttonRepeatInterval: 0.1
        property var spr_AlternateBackgrounds: ["main/row-peaks", "main/row-spruces", "main/row-roofs"]
        property var spr_AlternateBuyButtons: ["main/button-snow-1", "main/button-snow-2", "main/button-snow-3"]
        property string infoModal: "Prefabs/Modals/GeneratorInfoModal"
        property string standardInfoButtonTheme: "Neutral"
        property string managerUpgradeAvailableTheme: "Primary"
        property string standardInfoButtonTriColorTheme: "Container [Primary]"
        property string managerUpgradeInfoButtonTriColorTheme: "Container [Warning]"
        property string electricityStyleRun: "Electricity [Generator Run]"
        property string electricityStyleLoss: "Electricity [Generator Loss]"
        property string electricityStyleCrit: "Electricity [Generator Crit]"
    }
    Behaviour { type: "GeneratorObjectiveView"; property string style_Electricity: "Electricity [Soft Currency]" }

    Inset {
        id: go_Locked
        anchors.fill: parent
        visible: false
        color: Theme.colors.night
        outlineColor: Qt.alpha(Look.steel, 0.45)
        outlineWidth: 3
        highlight: 0
        lip: 0

        Icon { id: img_LockedGenerator; x: 32; y: 16; size: 100; color: Qt.lighter(Look.steel, 1.15) }
        Icon { x: 96; y: 72; size: 48; source: "ui/ui-lock" }
        HeadingText {
            id: txt_LockedGenerator
            x: 168
            y: 18
            width: parent.width - x - 20
            height: 44
            size: 30
            color: Look.muted
            horizontalAlignment: Text.AlignLeft
        }
        RowLayout {
            x: 168
            y: 64
            width: parent.width - x - 20
            height: 52
            spacing: 8

            Icon { id: img_RequiredResource; size: 48 }
            KitText { id: txt_LockedRequirements; font: "BodyBold"; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        }
    }

    Tile {
        id: go_Unlocked
        anchors.fill: parent
        color: Look.panel

        Image { id: img_Background; x: parent.width - width - 14; y: 8; width: 104; height: 52; color: Qt.alpha(Look.ink, 0.22) }

        Item {
            id: portrait
            x: 16
            y: 12
            width: 132
            height: 124

            RoundedBox {
                anchors.fill: parent
                radius: 22
                color: Look.inset
                bottomColor: Look.raised
                outlineColor: row.ready ? Theme.colors.amber : Look.ink
                outlineWidth: row.ready ? 5 : 4
            }
            Button {
                id: btn_Run
                anchors { fill: parent; bottomMargin: -18 }
                targetGraphic: img_RunFace

                Behaviour { type: "GeneratorRunButton" }
                Behaviour { type: "ThemedQelButtonSwap"; property string themeStyle: "Primary" }
                Behaviour { type: "PlayAudioOnButtonClick"; property string clipId: "button.click" }

                Image { id: img_RunFace; width: portrait.width; height: portrait.height; source: "effects/fx-glow" }
            }
            TapArea {
                id: btn_Claim
                anchors { fill: parent; bottomMargin: -18 }
                visible: false
                sound: "reward.claim"

                Tile {
                    width: portrait.width
                    height: portrait.height
                    radius: 22

                    Behaviour { type: "QelTriColorBox" }
                    Behaviour { type: "ThemedTriColorSwap"; property string themeStyle: "Container [Soft Currency]" }
                    Behaviour { type: "AnimateSpriteShine" }
                }
            }
            Icon {
                id: img_Resource
                x: (parent.width - width) / 2
                y: 6
                size: 100
                scale: btn_Run.pressed ? 0.9 : 1
                Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
            }
            Icon {
                id: img_TapHint
                x: 90
                y: 52
                size: 54
                rotation: -28
                source: "ui/ui-hand"
                visible: row.ready && !row.arrowShown && !btn_Claim.visible

                SequentialAnimation on scale {
                    running: img_TapHint.visible
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.82; duration: 420; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 420; easing.type: Easing.InOutSine }
                }
            }
            Icon { id: img_ObjectiveReward; x: 88; y: 50; size: 56; visible: btn_Claim.visible }
            IndicatorRing { id: indicatorRingEffect; anchors.fill: parent }
            GeneratorObjectiveBadge { id: badge_Objective; x: -12; y: -10; height: 42 }
        }
        ProgressBar { id: bar_Owned; x: 10; y: 116; width: 144; height: 38; fillColor: Look.steel }

        ProgressBar {
            id: bar_Cycle
            x: 184
            y: 14
            width: btn_PriceTag.x - x - 10
            height: 46
            radius: 12
            fillColor: Qt.darker(Theme.colors.amber, 1.08)

            Image {
                id: img_BarberPole
                property real phase
                anchors { fill: parent; margins: 5 }
                visible: false
                source: "main/stripes"
                color: Qt.alpha(Look.bright, 0.3)
                uvRect: Qt.rect(-phase, 0, width / 56, 1)

                NumberAnimation on phase { running: img_BarberPole.visible; from: 0; to: 1; duration: 450; loops: Animation.Infinite }
            }
            NumberText { id: txt_RewardAmount; anchors { fill: parent; leftMargin: 40; rightMargin: 12 } size: 29 }
        }
        Icon { id: img_GeneratedResource; x: 160; y: 7; size: 58 }
        NumberText { id: txt_TimeRemaining; x: btn_PriceTag.x - 4; y: 16; width: 100; height: 42; size: 26; color: Look.text }

        ConfirmButton {
            id: btn_Buy
            x: 164
            y: 66
            width: btn_PriceTag.x - x - 10
            height: Look.touch
            depth: 8
            radius: 20
            sound: ""

            Image { id: img_BuyButton; x: 6; y: -5; width: 96; height: 28; color: Look.bright }
            NumberText { id: txt_BuyQty; anchors { fill: parent; margins: 8; leftMargin: 20; rightMargin: 20 } size: 32; minSize: 16; opacity: btn_Buy.disabled ? 0.8 : 1 }
        }
        IconButton {
            id: btn_PriceTag
            x: parent.width - width - 14
            y: 66
            radius: 20
            sound: "button.menu"

            Icon {
                id: img_PriceTag
                anchors.centerIn: parent
                size: 62
                source: "main/price-tag"

                Behaviour { type: "QelTriColorImage"; property real shadowRange: 0.5 }
            }
            Icon { id: icn_Info; anchors { centerIn: parent; horizontalCenterOffset: -3; verticalCenterOffset: 3 } size: 30; source: "ui/ui-info" }
            Icon {
                id: img_ManagerReadyArrow
                x: 56
                y: -10
                size: 44
                source: "ui/ui-upgrade"

                Behaviour { type: "Bounce" }
            }
        }

        // Where the row's gains float: between its cycle and its buy button, clear of the faces and the texts.
        Item { id: trn_ParticleTarget; x: 224; y: 55; width: btn_PriceTag.x - x - 10; height: 32 }
    }
}
