import Tovrik

BundleBackground {
    sky: Theme.colors.violet
    emblem: "icons/timehack_24"
}
