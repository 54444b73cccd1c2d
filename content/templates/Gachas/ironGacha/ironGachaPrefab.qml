import Tovrik

Capsule { kind: "iron"; colorStyle: "Capsule [Iron]" }
