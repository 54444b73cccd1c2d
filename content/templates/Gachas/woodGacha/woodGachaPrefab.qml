import Tovrik

Capsule { kind: "wood"; colorStyle: "Capsule [Wood]" }
