import Tovrik

// Something that a rank-up brings or would leave behind.
Tile {
    property alias icon: img_Icon.source
    property alias token: txt_Name.token

    implicitHeight: 112
    Layout.fillWidth: true

    RowLayout {
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.margin; topMargin: 8; bottomMargin: 14 }
        spacing: Look.gap

        Icon { id: img_Icon; size: 80 }
        BodyText { id: txt_Name; horizontalAlignment: Text.AlignLeft; lineHeight: 1.1; Layout.fillHeight: true }
        NumberText { id: txt_Amount; size: 38; color: Theme.colors.amber }
    }
}
