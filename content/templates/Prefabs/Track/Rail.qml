import Tovrik

// A stretch of the lit line that runs down the track.
Graphic {
    width: 24
    color: Look.ink

    Graphic { anchors { fill: parent; leftMargin: 4; rightMargin: 4 } color: Theme.colors.amber }
}
