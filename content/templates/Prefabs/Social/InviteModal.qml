import Tovrik

ModalFrame {
    token: "invite.title"

    Behaviour { type: "InviteModal" }

    Section { BodyText { id: txt_Invitation } }
    BodyText { token: "invite.note"; size: 24; color: Look.muted }
    PrimaryButton { id: btn_CopyInvitation; token: "invite.copy"; icon: "ui/ui-copy" }
}
