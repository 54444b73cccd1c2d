import Tovrik
import "../Settings"

WindowFrame {
    token: "options.tab.news"
    icon: "ui/ui-news"
    windowName: "News"
    bottomInset: Look.bottomBar

    NewsList { anchors.margins: Look.margin }
}
