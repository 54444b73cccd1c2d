import Tovrik

// A button over the whole screen, with a hint at the bottom.
TapArea {
    id: tapToContinue
    anchors.fill: parent
    pressedScale: 1

    HeadingText {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 40 }
        color: Theme.colors.amber
        token: "rewarddetails.continue"

        SequentialAnimation on opacity {
            running: tapToContinue.visible
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.6; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.6; to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }
}
