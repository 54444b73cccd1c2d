import Tovrik

BundleBackground {
    sky: Theme.colors.red
    emblem: "icons/medals"
}
