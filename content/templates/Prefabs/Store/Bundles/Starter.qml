import Tovrik

Poster {
    picture: "scenes/poster-starter"
    color: Qt.tint(Look.panel, Qt.alpha(Theme.colors.teal, 0.25))
}
