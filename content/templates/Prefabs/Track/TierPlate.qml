import Tovrik

// The plate that bears a tier's number.
Tile {
    implicitWidth: 140
    implicitHeight: 140
    radius: width * 0.32
    color: Theme.colors.amber
}
