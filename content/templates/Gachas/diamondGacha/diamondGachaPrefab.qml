import Tovrik

Capsule { kind: "diamond"; colorStyle: "Capsule [Diamond]" }
