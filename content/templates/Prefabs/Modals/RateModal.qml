import Tovrik

ModalFrame {
    token: "rate.title"
    closable: false

    Behaviour { type: "RateModal" }

    Showcase { picture: "ui/ui-star" }
    Section { BodyText { token: "rate.message" } }
    ButtonRow {
        SecondaryButton { id: btn_No; token: "rate.no"; Layout.fillWidth: true }
        PrimaryButton { id: btn_Rate; token: "rate.yes"; Layout.fillWidth: true }
    }
}
