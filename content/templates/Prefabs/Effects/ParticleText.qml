import Tovrik

// The amount that floats off a counter when reward icons land on it.
Label {
    visible: false
    anchors.centerIn: parent
    width: 500
    height: 60
    font: "Heading"
    size: 44
}
