import Tovrik

// A scrolling column in an inset. Code adds rows to `rows`, and finds the view as `scroll`.
Inset {
    id: listFrame
    default property alias body: rows.data
    property alias spacing: rows.spacing
    property real padding: Look.gap

    implicitHeight: 480
    Layout.fillWidth: true

    ScrollView {
        id: scroll
        anchors { fill: parent; topMargin: 5; bottomMargin: 2 }

        Item {
            width: scroll.width
            height: rows.implicitHeight + 2 * listFrame.padding - 7

            ColumnLayout {
                id: rows
                x: listFrame.padding
                y: listFrame.padding - 5
                width: parent.width - 2 * listFrame.padding
                spacing: 12

                ContentSlot { owner: listFrame }
            }
        }
    }
    ScrollBar {
        view: scroll
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: Look.gap; rightMargin: 4 }
    }
}
