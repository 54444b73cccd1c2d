import Tovrik

Capsule { kind: "gold"; colorStyle: "Capsule [Gold]" }
