import Tovrik

Item {
    anchors.centerIn: parent
    width: 240
    height: researcherFace.visible ? researcherFace.cardHeight : 414

    Behaviour { type: "RewardCardView" }

    TapArea {
        id: btn_Details
        anchors.fill: parent

        ResearcherCardFace { id: researcherFace; anchors.fill: parent; visible: false }
        CurrencyCardFace { id: currencyFace; anchors.fill: parent; visible: false }
    }
}
