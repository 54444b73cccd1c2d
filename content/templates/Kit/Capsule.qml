import Tovrik

// A capsule to be opened: the three pictures capsules/capsule-<kind>-*, and the theme's colour for its effects.
Item {
    id: capsule
    property string kind
    property string colorStyle

    anchors.centerIn: parent
    width: 500
    height: 500

    Behaviour {
        type: "CapsuleAnimationView"
        property string style: capsule.colorStyle
        property string openingSound: "capsule.unlatch"
    }

    Item {
        id: capsuleRoot
        anchors.fill: parent
        transformOrigin: Item.Bottom

        Image { id: capsuleLeft; anchors.fill: parent; source: "capsules/capsule-" + capsule.kind + "-left" }
        Image { id: capsuleRight; anchors.fill: parent; source: "capsules/capsule-" + capsule.kind + "-right" }
        Image { id: capsuleLock; anchors.fill: parent; source: "capsules/capsule-" + capsule.kind + "-lock" }
    }
    Item { id: effectsContainer; anchors.centerIn: parent }
}
