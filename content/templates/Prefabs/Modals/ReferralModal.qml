import Tovrik

ModalFrame {
    token: "connect.referral.title"

    Behaviour { type: "ReferralModal"; property string navElementName: "Referral" }

    Showcase { picture: "icons/gold-sack" }
    Section {
        BodyText { token: "referral.message" }
        BodyText { id: txt_Reward; color: Theme.colors.amber }
    }
    PrimaryButton { id: btn_CreateReferral; token: "referral.invite" }
}
