import Tovrik

// A scrolling list that keeps only the rows in sight. Code fills it through its VerticalListContentPool.
ScrollView {
    id: virtualList
    property real spacing: 12
    property real paddingTop: Look.gap
    property real paddingBottom: Look.gap
    property real percentageAboveViewportBeforePool: 0

    content: rows

    Behaviour { type: "VerticalListContentPool" }

    Item { id: rows; width: virtualList.width }
}
