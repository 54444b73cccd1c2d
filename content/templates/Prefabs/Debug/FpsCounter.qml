import Tovrik

// The frame rate, in the top left corner, on a dark ground so that it reads over the top bar. For developers
// only.
Item {
    property int sortingOrder: 950
    anchors.fill: parent

    Behaviour { type: "FPSDisplay" }

    RoundedBox {
        x: Look.gap / 2
        y: Look.gap / 2
        width: txt_Fps.implicitWidth + Look.gap
        height: txt_Fps.implicitHeight + Look.gap / 2
        radius: height / 2
        color: Qt.alpha(Look.ink, 0.7)

        KitText {
            id: txt_Fps
            anchors.centerIn: parent
            size: 40
            color: "white"
            horizontalAlignment: Text.AlignLeft
        }
    }
}
