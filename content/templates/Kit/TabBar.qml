import Tovrik

// A row of `Tab`s, of which one is on.
Inset {
    id: tabBar
    default property alias body: tabs.data

    implicitHeight: Look.touch + 14
    radius: 26
    Layout.fillWidth: true

    Behaviour { type: "ToggleGroup" }

    RowLayout {
        id: tabs
        anchors { fill: parent; margins: 7 }
        spacing: 4

        ContentSlot { owner: tabBar }
    }
}
