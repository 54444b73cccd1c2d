import Tovrik

Capsule { kind: "rankup"; colorStyle: "Capsule [Rank Up]" }
