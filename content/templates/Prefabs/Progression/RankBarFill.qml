import Tovrik

// One of the fills that lie on top of each other in the rank bar.
Slider {
    id: fill
    property alias color: face.color

    anchors { fill: parent; margins: Look.outline }
    interactable: false

    RoundedBox {
        id: face
        anchors.fill: parent
        radius: 14
        shade: 0.1
        highlight: 7
        lip: 8
        fillAmount: fill.progress

        Behavior on fillAmount { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
    }
}
