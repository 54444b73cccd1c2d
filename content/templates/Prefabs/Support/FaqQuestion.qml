import Tovrik

Tile {
    implicitHeight: answer.implicitHeight + 40
    Layout.fillWidth: true

    ColumnLayout {
        id: answer
        x: Look.margin
        y: 18
        width: parent.width - 2 * Look.margin
        spacing: 6

        HeadingText { id: txt_Question; size: 28; wrap: true; color: Theme.colors.amber; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        BodyText { id: txt_Answer; size: 25; horizontalAlignment: Text.AlignLeft }
    }
}
