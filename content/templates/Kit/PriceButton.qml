import Tovrik

// `icon` is the currency and `text` the price.
QelButton {
    color: Theme.colors.teal
    icon: "icons/gold"
    textSize: 38
    sound: "button.buy"
}
