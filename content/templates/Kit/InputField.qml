import Tovrik

TextField {
    id: control

    implicitWidth: 300
    implicitHeight: Look.touch
    size: 30
    padding: Look.margin
    color: Look.text
    Layout.fillWidth: true

    Inset {
        z: -1
        anchors.fill: parent
        outlineColor: control.editing ? Theme.colors.amber : Look.ink
        outlineWidth: Look.outline
    }
}
