import Tovrik

TapArea {
    width: 140
    height: 140

    Behaviour { type: "PropagandaButtonPresenter" }
    Behaviour { type: "NavButton"; property string templateReference: "Prefabs/Modals/Propaganda"; property bool isModal: true }

    Icon { id: go_Radio; anchors.horizontalCenter: parent.horizontalCenter; size: 112; source: "icons/boost-radio" }
    Icon { id: go_PassRadio; anchors.centerIn: go_Radio; size: 112; source: "icons/boost-megaphone"; visible: false }
    Tile {
        id: img_Well
        anchors.bottom: parent.bottom
        width: parent.width
        height: 48
        radius: 16

        Behaviour { type: "QelTriColorBox" }
        Behaviour { type: "AnimateSpriteShine" }

        NumberText { id: txt_TimeRemaining; anchors { fill: parent; margins: 8; topMargin: 2 } size: 26 }
        HeadingText { id: txt_Active; anchors.fill: txt_TimeRemaining; size: 28 }
    }
}
