import Tovrik

StoreCard {
    Behaviour { type: "StoreItemView" }
    Behaviour { type: "StoreItemParticleCelebrationView" }

    NumberText { id: txt_Value; anchors { fill: parent; topMargin: 6 } text: "{0}"; size: 44; color: Theme.colors.amber }
}
