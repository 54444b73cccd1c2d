import Tovrik

// How many of an industry's generators have science waiting.
Badge {
    Behaviour { type: "IndustryBadgeView" }
}
