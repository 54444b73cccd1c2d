import Tovrik

// The science waiting at a generator.
Badge {
    Behaviour { type: "GeneratorObjectiveBadgeView" }
}
