import Tovrik

// A bobbing arrow with its tip at this point. `side` is the side of its target on which it stands.
Item {
    id: arrow
    property string side: "Top"
    // Its bobbing only draws the eye: drawn a few times a second, it needs no frame of its own.
    property bool ambient: true

    width: 2
    height: 2

    Behaviour { type: "TutorialArrowPresenter" }
    Behaviour { type: "ShownArrow" }

    Item {
        rotation: ({ Top: 0, Right: 90, Bottom: 180, Left: 270 })[arrow.side]

        Icon {
            x: -width / 2
            size: 112
            source: "ui/ui-tutorial-arrow"

            SequentialAnimation on y {
                running: arrow.visible
                loops: Animation.Infinite
                NumberAnimation { from: -100; to: -126; duration: 420; easing.type: Easing.OutQuad }
                NumberAnimation { to: -100; duration: 320; easing.type: Easing.InQuad }
            }
        }
    }
}
