import Tovrik

// A hollow in a panel.
RoundedBox {
    color: Look.inset
    radius: 20
    highlight: 5
    highlightColor: Qt.darker(color, 1.45)
    lip: 2
    lipColor: Qt.lighter(color, 2)
}
