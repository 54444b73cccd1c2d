import Tovrik

// The tutorials, and what they show. All of it lies over the windows and under the modals, so that a modal that
// comes up in the middle of a tutorial can always be answered.
Item {
    property string tag: "FTUEController"

    Behaviour {
        type: "FTUEController"
        property bool debugMode: false
        property Item tutorialAnimator: sayDialog
        property Item txt_TTOM: sayDialog.nameLabel
        property var bypassFlags: [
            { key: "FTUE_ShowMissions", value: 1 },
            { key: "FTUE_ShowBottomBar", value: 1 },
            { key: "FTUE_TVButtonsActive", value: 1 },
            { key: "FTUE_StoreOpened", value: 1 },
            { key: "FTUE_WelcomedLte", value: 1 },
            { key: "FTUE_LearnedLte", value: 1 },
            { key: "FTUE_TimeHackInventorySeen", value: 1 },
            { key: "R5-3_IntroToTimeHack", value: 1 }
        ]
    }

    Item {
        id: evergreenTutorialSet
        property string folder: "town"
        visible: false

        Tutorial { objectName: "R1-1_RunAndBuy" }
        Tutorial { objectName: "R1-2_Missions" }
        Tutorial { objectName: "R1-3_FirstClaim" }
        Tutorial { objectName: "R1-4_RankUp" }
        Tutorial { objectName: "R2-1_FreshStart" }
        Tutorial { objectName: "R2-2_FirstScience" }
        Tutorial { objectName: "R2-3_Trades" }
        Tutorial { objectName: "R3-2_StoreAndFreeGatcha" }
        Tutorial { objectName: "R3-3_IntroToCardCollection" }
        Tutorial { objectName: "R4-1_SpecialOfferAndAirdropUnlock" }
        Tutorial { objectName: "R5-3_IntroToTimeHack" }
        Tutorial { objectName: "R5-4_TimeHackInventory" }
        Tutorial { objectName: "R7-1_Operations" }
    }
    Item {
        id: lteTutorialSet
        property string folder: "voyage"
        visible: false

        Tutorial { objectName: "R1-1_LTE_Welcome" }
        Tutorial { objectName: "R1-2_LTE_TimeHackInventory" }
    }

    FocusOverlay { id: focusOverlay; property int sortingOrder: 16; anchors.fill: parent }
    GuideDialog { id: sayDialog; property int sortingOrder: 17; anchors.fill: parent }
    Label {
        id: txt_Debug
        property int sortingOrder: 19
        x: 15
        y: 310
        size: 22
        visible: false
        outlineWidth: 3
        horizontalAlignment: Text.AlignLeft
    }
}
