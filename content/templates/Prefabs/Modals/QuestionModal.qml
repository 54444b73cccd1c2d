import Tovrik

ModalFrame {
    Behaviour { type: "QuestionModal"; property bool allowDuplicateModals: true }

    Section {
        padding: 32
        BodyText { id: txt_Message }
    }
    RowLayout {
        id: go_WarningRegion
        spacing: Look.gap

        Icon { source: "ui/ui-warning" }
        BodyText { id: txt_WarningLabel; font: "BodyBold"; size: 26; color: Look.warning; horizontalAlignment: Text.AlignLeft }
    }
    ButtonRow {
        SecondaryButton { id: btn_No; Layout.fillWidth: true }
        PrimaryButton { id: btn_Yes; Layout.fillWidth: true }
    }
}
