import Tovrik

ModalFrame {
    token: "store.insufficient.title"

    Behaviour { type: "InsufficientGoldView" }
    Showcase { picture: "icons/gold-chest" }
    Section { BodyText { id: txt_Message; token: "store.insufficient.gold" } }
    PrimaryButton { id: btn_Store; token: "store.insufficient.gotostore"; icon: "ui/ui-store" }
}
