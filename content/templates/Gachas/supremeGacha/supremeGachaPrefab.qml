import Tovrik

Capsule { kind: "supreme"; colorStyle: "Capsule [Supreme]" }
