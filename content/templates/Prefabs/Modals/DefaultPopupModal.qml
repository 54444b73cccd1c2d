import Tovrik

PopupModal {
    ignoreBackButton: true
    picture: "ui/ui-warning"
}
