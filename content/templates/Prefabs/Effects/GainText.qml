import Tovrik

// An amount that floats where it adds, on an opaque chip of its own so that it reads on any ground. The chip reaches
// `ParticleCanvasTarget::CHIP_PAD` beyond the text at each side.
NumberText {
    visible: false
    autoSize: false
    size: 44

    RoundedBox {
        z: -1
        anchors { fill: parent; leftMargin: -10; rightMargin: -10; topMargin: -2; bottomMargin: -2 }
        radius: height / 2
        color: Look.ink
    }
}
