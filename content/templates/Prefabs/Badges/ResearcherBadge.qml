import Tovrik

// New cards, or else the levels that the player can buy. It grows to the left.
Item {
    implicitWidth: 46
    implicitHeight: 46

    Behaviour {
        type: "ResearcherBadgeView"
        property Item txt_Label: obj_UpgradeCards.children[0]
        property Item txt_AlternateText: obj_NewCardsObject.children[0]
    }

    Badge { id: obj_UpgradeCards; anchors.right: parent.right; color: Theme.colors.teal }
    Badge { id: obj_NewCardsObject; anchors.right: parent.right }
}
