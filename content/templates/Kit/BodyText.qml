import Tovrik

KitText {
    size: 30
    wrap: true
    Layout.fillWidth: true
}
