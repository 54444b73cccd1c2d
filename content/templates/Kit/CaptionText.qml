import Tovrik

KitText {
    font: "BodyBold"
    size: 24
    color: Look.muted
}
