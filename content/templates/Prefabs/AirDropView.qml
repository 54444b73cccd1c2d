import Tovrik

Item {
    anchors.fill: parent

    Behaviour {
        type: "AirDropView"
        property string airDropThemedTemplate: "Air Drop Plane"
        property string snd_ComradeCheer: "reward.crew"
        property string snd_ScienceBubble: "reward.science"
    }

    // The plane sets out from here, just off the screen, and ends beyond the widest one.
    Item { id: trn_AirDropParent; x: -150; y: parent.height - 100 }
}
