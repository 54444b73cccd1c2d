import Tovrik

BundleBackground {
    sky: Theme.colors.amber
    emblem: "icons/gold-sack"
}
