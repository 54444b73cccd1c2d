import Tovrik

QelButton {
    implicitWidth: Look.touch
    implicitHeight: Look.touch
    color: Look.steel
    depth: 8
    padding: 0
    iconSize: Math.min(width, height) * 0.58
}
