import Tovrik

Slider {
    id: control

    implicitWidth: 300
    implicitHeight: Look.touch
    handleWidth: 56
    Layout.fillWidth: true

    ProgressBar {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 32
        value: (handle.x + handle.width / 2) / Math.max(width, 1)
    }
    Tile {
        id: handle
        anchors.verticalCenter: parent.verticalCenter
        x: control.progress * (control.width - width)
        width: control.handleWidth
        height: 64
        color: control.pressed ? Theme.colors.amber : Theme.colors.snow
    }
}
