import Tovrik

Poster {
    picture: "scenes/poster-gold"
    color: Qt.tint(Look.panel, Qt.alpha(Theme.colors.amber, 0.25))
}
