import Tovrik

QelToggle {
    id: control

    implicitWidth: 132

    Inset {
        anchors.centerIn: parent
        width: 124
        height: 60
        radius: 30
        color: control.isOn ? Qt.darker(Theme.colors.teal, 1.15) : Look.inset
        lip: 0
        outlineColor: Look.ink
        outlineWidth: Look.outline
        Behavior on color { ColorAnimation { duration: 120 } }

        Tile {
            x: control.isOn ? parent.width - width + 4 : -4
            y: -5
            width: 68
            height: 68
            radius: 34
            color: control.isOn ? Theme.colors.snow : Look.muted
            Behavior on x { NumberAnimation { duration: 140; easing.type: Easing.OutBack } }
        }
    }
}
