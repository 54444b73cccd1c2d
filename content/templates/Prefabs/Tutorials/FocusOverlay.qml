import Tovrik

// Four tints that code puts round the object in focus. Each reaches away from its origin, past any screen.
Item {
    Behaviour { type: "UIFocusView" }

    component Tint: Graphic {
        property bool blocksInput: true
        width: 4000
        height: 4000
        color: Qt.alpha(Look.ink, 0.68)
    }

    Item {
        id: go_Tints
        anchors.fill: parent

        Tint { id: trans_TopTint; transformOrigin: Item.Bottom }
        Tint { id: trans_BottomTint; transformOrigin: Item.Top }
        Tint { id: trans_LeftTint; transformOrigin: Item.Right }
        Tint { id: trans_RightTint; transformOrigin: Item.Left }
        Item {
            id: trans_Frame

            RoundedBox {
                anchors { fill: parent; margins: -5 }
                radius: 12
                color: Qt.alpha(Theme.colors.amber, 0)
                outlineColor: Theme.colors.amber
                outlineWidth: 6
            }
        }
    }
}
