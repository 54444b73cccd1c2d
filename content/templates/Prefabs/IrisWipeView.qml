import Tovrik

Item {
    Graphic {
        property bool blocksInput: true
        anchors.fill: parent
        color: Theme.colors.night

        Behaviour { type: "QelIrisWipeImage" }
    }
}
