import Tovrik

KitText {
    font: "Heading"
    size: 48
    color: Look.bright
    outlineWidth: size * 0.1
    shadowColor: Look.ink
    shadowOffset: Qt.point(0, size * 0.08)
}
