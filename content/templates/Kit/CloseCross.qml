import Tovrik

IconButton {
    color: Theme.colors.red
    icon: "ui/ui-close"
    iconSize: 44
    radius: 44
    sound: "button.back"
}
