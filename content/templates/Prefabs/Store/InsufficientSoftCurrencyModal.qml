import Tovrik

ModalFrame {
    token: "store.insufficient.title"

    Behaviour { type: "InsufficientSoftCurrencyView" }
    Showcase { id: go_Prize; size: 170; color: Theme.colors.teal }
    NumberText { id: txt_SoftCurrencyReward; size: 64; Layout.topMargin: -Look.gap; Layout.fillWidth: true }
    Section { BodyText { id: txt_Description; token: "store.insufficient.science" } }
    CurrencyButton { id: btn_Purchase }
}
