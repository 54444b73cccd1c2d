import Tovrik

ModalFrame {
    Behaviour { type: "ComradeSpendConfirmationModal" }

    HeadingText { id: txt_SubHeader; color: Theme.colors.amber; wrap: true; Layout.fillWidth: true }
    Section {
        RowLayout {
            spacing: Look.margin

            Icon { id: img_GeneratorIcon; size: 152 }
            BodyText { id: txt_Message; horizontalAlignment: Text.AlignLeft }
        }
    }
    RowLayout {
        spacing: 12
        Layout.alignment: Qt.AlignHCenter

        HeadingText { id: txt_ComradesCostLabel; color: Look.muted }
        Icon { id: img_ComradesCostIcon; size: 64 }
        NumberText { id: txt_ComradesCostValue; size: 44 }
    }
    ButtonRow {
        SecondaryButton { id: btn_Cancel; token: "comradespendmodal.content.txt_cancel"; Layout.fillWidth: true }
        PrimaryButton { id: btn_Spend; sound: "button.buy"; Layout.fillWidth: true }
    }
}
