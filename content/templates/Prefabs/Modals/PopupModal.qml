import Tovrik

ModalFrame {
    property bool ignoreBackButton: false
    property alias picture: img_Picture.source

    Behaviour { type: "PopupModal"; property bool allowDuplicateModals: true }

    Icon { id: img_Picture; size: 128; visible: source !== "" }
    Section {
        padding: 32
        BodyText { id: txt_Message }
    }
    PrimaryButton { id: btn_Action; Layout.minimumWidth: 320 }
    CaptionText { id: txt_PlayfabId; Layout.fillWidth: true }
    CaptionText { id: txt_Version; Layout.fillWidth: true; Layout.preferredHeight: 56; Layout.margins: -14 }
}
