import Tovrik

Capsule { kind: "present"; colorStyle: "Capsule [Present]" }
