import Tovrik

RoundedBox {
    implicitHeight: 4
    radius: 2
    color: Qt.alpha(Look.muted, 0.25)
    Layout.fillWidth: true
}
