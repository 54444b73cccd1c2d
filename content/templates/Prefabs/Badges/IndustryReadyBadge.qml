import Tovrik

// Something in this industry can be opened.
Badge {
    color: Theme.colors.amber

    Behaviour { type: "IndustryReadyBadgeView" }
}
