import Tovrik

ModalFrame {
    token: "billing.title"
    closable: false

    Behaviour { type: "BillingSheet" }
    Section {
        HeadingText { id: txt_Item; Layout.fillWidth: true }
        NumberText { id: txt_Price; size: 56; color: Theme.colors.amber; Layout.fillWidth: true }
    }
    BodyText { token: "billing.nocharge" }
    ButtonRow {
        SecondaryButton { id: btn_Cancel; token: "billing.cancel" }
        ConfirmButton { id: btn_Buy; token: "billing.buy"; sound: "store.purchase" }
    }
}
