import Tovrik

// A surface that stands on the screen.
RoundedBox {
    property bool blocksInput: true

    color: Look.panel
    radius: Look.radius
    shade: 0.12
    outlineColor: Look.ink
    outlineWidth: Look.outline
    highlight: 4
    lip: 8
    shadowColor: Look.shadow
    shadowBlur: 8
}
