import Tovrik

Item {
    Behaviour {
        type: "ActiveMissionsGalleryPresenter"
        property Component template_MissionView: MissionCard {}
        property list<Item> slots: [slot1, slot2, slot3]
    }
    Behaviour { type: "MissionBarTipPresenter" }

    component Slot: Inset {
        color: Qt.alpha(Look.inset, 0.6)
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    RowLayout {
        id: go_Missions
        anchors.fill: parent
        spacing: 10

        Behaviour { type: "TutorialTarget"; property string targetId: "Missions"; property string registerOn: "Enable" }
        Slot { id: slot1 }
        Slot { id: slot2 }
        Slot { id: slot3 }
    }
    MissionNotice { id: go_NoMoreMissions; icon: "icons/flag"; token: "missions.nomore" }
    MissionNotice { id: go_MaxRank; icon: "icons/lighthouse"; token: "missions.maxrank" }
    // Under the cards, over the harbour's sky: above them it would hide the rank bar that it tells of.
    Bubble {
        id: go_MessageContainer
        anchors { left: parent.left; right: parent.right; top: parent.bottom; topMargin: 10; leftMargin: 40; rightMargin: 40 }
        height: 72
        visible: false
        property int sortingOrder: 1

        KitText { id: txt_Message; anchors { fill: parent; margins: 10; leftMargin: 20; rightMargin: 20 } color: Look.ink }
    }
}
