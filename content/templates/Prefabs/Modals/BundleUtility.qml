import Tovrik

ModalFrame {
    token: "store.bundleutility.title"

    Behaviour { type: "BundleUtilityModal" }
    InputField { id: txt_BundleId; Layout.fillWidth: true }
    PrimaryButton { id: btn_Action; token: "confirm" }
}
