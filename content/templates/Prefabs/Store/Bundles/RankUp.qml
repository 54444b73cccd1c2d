import Tovrik

Poster {
    picture: "scenes/poster-rankup"
    color: Qt.tint(Look.panel, Qt.alpha(Theme.colors.red, 0.25))
}
