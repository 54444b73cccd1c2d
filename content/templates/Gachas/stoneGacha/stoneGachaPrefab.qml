import Tovrik

Capsule { kind: "stone"; colorStyle: "Capsule [Stone]" }
