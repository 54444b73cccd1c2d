import Tovrik

ModalFrame {
    token: "modal.leavegame.title"

    Behaviour { type: "LeaveGameConfirmationModal" }

    Section {
        RowLayout {
            spacing: Look.margin

            Icon { size: 168; source: "portraits/guide-wry" }
            BodyText { token: "modal.leavegame.message"; horizontalAlignment: Text.AlignLeft }
        }
    }
    ButtonRow {
        SecondaryButton { id: btn_Stay; token: "modal.leavegame.stay"; Layout.fillWidth: true }
        DangerButton { id: btn_Leave; token: "modal.leavegame.leave"; Layout.fillWidth: true }
    }
}
