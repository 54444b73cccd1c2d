import Tovrik
import "../Progression"

Item {
    id: celebration
    property bool blocksInput: true

    Behaviour {
        type: "RankUpModal"
        property string navElementName: "RankUp"
        property bool ignoreBackButton: true
        property string snd_Open: "rank.up"
        property string snd_PortraitScaleIn: "rank.portrait"
        property Component researcherUnlockCard: UnlockedResearcher {}
    }

    ParallelAnimation {
        objectName: "Intro"
        NumberAnimation { target: celebration; property: "opacity"; from: 0; to: 1; duration: 250 }
        NumberAnimation { target: banner; property: "scale"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
    }
    NumberAnimation { objectName: "Outro"; target: celebration; property: "opacity"; to: 0; duration: 200 }

    RoundedBox { anchors.fill: parent; radius: 0; color: Theme.colors.night; bottomColor: Look.panel }
    Rays { anchors.centerIn: parent; width: parent.height * 1.3; color: Qt.alpha(Theme.colors.amber, 0.3) }
    Particles {
        y: -40
        width: parent.width
        height: 10
        source: "effects/fx-confetti"
        colors: [Theme.colors.amber, Theme.colors.teal, Theme.colors.red, Theme.colors.violet, Theme.colors.snow]
        autoPlay: true
        looping: true
        burst: 30
        rate: 14
        life: 6
        speed: 240
        direction: 270
        spread: 40
        size: 28
        spin: 240
        variation: 0.5
        fadeOut: 0.2
    }
    Item {
        id: tfm_Content
        anchors.fill: parent

        Item {
            anchors.centerIn: parent
            width: 750
            height: 1334

            Banner { id: banner; anchors.horizontalCenter: parent.horizontalCenter; y: 50; token: "rankup.title" }
            Item { id: rankTopPosition; anchors { centerIn: parent; horizontalCenterOffset: -190 } }
            Item {
                id: go_RankView
                anchors.horizontalCenter: parent.horizontalCenter
                y: 180
                width: 340
                height: 900

                Icon { id: img_RankIcon; anchors.horizontalCenter: parent.horizontalCenter; size: 190 }
                TitleText { id: txt_NewRank; y: 186; width: parent.width; height: 70; size: 58; token: "rankup.newrank" }
                Icon { id: img_RankPortrait; anchors.horizontalCenter: parent.horizontalCenter; y: 300; size: 520 }
                Tile {
                    anchors { horizontalCenter: parent.horizontalCenter; top: img_RankPortrait.bottom; topMargin: -30 }
                    width: 600
                    height: 96
                    visible: img_RankPortrait.visible
                    color: Look.steel

                    TitleText { id: txt_RankName; anchors { fill: parent; margins: 12; leftMargin: 24; rightMargin: 24 } }
                }
            }
            ColumnLayout {
                id: go_UnlockedText
                x: 350
                y: 240
                width: 370
                visible: false

                TitleText { token: "rankup.unlock.header"; color: Theme.colors.amber; size: 44; wrap: true; lineHeight: 1; Layout.fillWidth: true }
                BodyText { id: txt_UnlockedSubHeader }
            }
            // As tall as the cards it holds, so that they stand from its top; more than three share its room.
            ColumnLayout {
                id: researcherCardContainer
                x: 32
                y: 460
                width: 686
                height: Math.min(740, implicitHeight)
                spacing: 14
            }
            HeadingText {
                id: go_TapContinueText
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 50 }
                visible: false
                token: "rankup.continue"

                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 0.6; duration: 700 }
                    NumberAnimation { to: 1; duration: 700 }
                }
            }
        }
    }
    TapArea { id: btn_Close; anchors.fill: parent; interactable: go_TapContinueText.visible; pressedScale: 1; sound: "whoosh" }
}
