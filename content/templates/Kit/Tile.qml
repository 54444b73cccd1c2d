import Tovrik

// A row or a cell that stands on a panel or lies in a list. Taps go through to the button it may be part of.
Panel {
    blocksInput: false
    color: Look.raised
    radius: 20
    lip: 6
    highlight: 3
    shadowColor: "transparent"
}
