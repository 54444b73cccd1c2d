import Tovrik

// Paper for speech and tooltips. Text on it is `Look.ink`, without an outline.
Panel {
    blocksInput: false
    color: Theme.colors.snow
    shade: 0.04
    lip: 6
}
