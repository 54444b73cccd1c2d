import Tovrik

// A word on a chip: "New", "Best value", a rarity.
Tile {
    property alias text: txt_Label.text
    property alias token: txt_Label.token

    implicitWidth: txt_Label.implicitWidth + 36
    implicitHeight: 46
    radius: 14
    color: Theme.colors.violet
    lip: 4
    highlight: 2
    Layout.alignment: Qt.AlignCenter

    HeadingText {
        id: txt_Label
        anchors { fill: parent; leftMargin: 12; rightMargin: 12; bottomMargin: 3 }
        size: 24
    }
}
