import Tovrik

ModalFrame {
    Behaviour { type: "ConfirmationPopupModal" }

    Section {
        padding: 32
        BodyText { id: txt_Message }
    }
    PrimaryButton { id: btn_Action; Layout.minimumWidth: 320 }
}
