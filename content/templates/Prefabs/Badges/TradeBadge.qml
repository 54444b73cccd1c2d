import Tovrik

// How many trades the player can afford.
Badge {
    Behaviour { type: "TradeBadgeView" }
}
