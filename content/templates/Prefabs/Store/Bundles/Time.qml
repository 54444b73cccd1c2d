import Tovrik

Poster {
    picture: "scenes/poster-time"
    color: Qt.tint(Look.panel, Qt.alpha(Theme.colors.violet, 0.25))
}
