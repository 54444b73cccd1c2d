import Tovrik

Item {
    Behaviour {
        type: "SpecOpsView"
        property string cardTemplate: "Prefabs/Operations/OperationCard"
        property string cooldownTemplate: "Prefabs/Operations/CooldownCard"
    }

    ListFrame {
        id: list_Operations
        anchors.fill: parent

        DailyGifts { id: dailyGifts }
        SectionHeader { token: "specops.tab.operations" }
        EventOperationCard { id: card_Event; visible: false }
        PassCard { id: card_Pass }
    }
}
