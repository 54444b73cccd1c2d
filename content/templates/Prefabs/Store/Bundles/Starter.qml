import Tovrik

BundleBackground {
    sky: Theme.colors.teal
    emblem: "ui/ui-gift"
}
