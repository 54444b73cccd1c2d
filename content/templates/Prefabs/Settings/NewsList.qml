import Tovrik

ListFrame {
    anchors.fill: parent

    Behaviour { type: "NewsView"; property string itemTemplate: "Prefabs/Settings/NewsItem" }

    ColumnLayout {
        id: go_Empty
        spacing: Look.gap
        Layout.topMargin: 160

        Icon { size: 160; source: "ui/ui-news" }
        BodyText { token: "news.empty"; color: Look.muted }
    }
}
