import Tovrik

Tile {
    implicitHeight: story.implicitHeight + 48
    Layout.fillWidth: true

    Behaviour { type: "NewsItemView" }

    ColumnLayout {
        id: story
        x: Look.margin
        y: 18
        width: parent.width - 2 * Look.margin
        spacing: 8

        RowLayout {
            CaptionText { id: txt_Date; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            Tag { id: go_New; token: "news.new"; color: Theme.colors.red }
        }
        HeadingText { id: txt_Title; size: 32; wrap: true; color: Theme.colors.amber; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        BodyText { id: txt_Body; size: 26; horizontalAlignment: Text.AlignLeft }
    }
}
