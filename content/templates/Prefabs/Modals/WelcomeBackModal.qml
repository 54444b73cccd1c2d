import Tovrik

ModalFrame {
    token: "welcomebackmodal.title"
    closable: false
    spacing: Look.gap

    Behaviour {
        type: "WelcomeBackModal"
        property string navElementName: "WelcomeBack"
        property string aud_ParticleSound: "reward.particle"
        property string aud_RewardSound: "reward.crew"
    }

    RowLayout {
        spacing: Look.gap

        Inset {
            implicitWidth: 100
            implicitHeight: 120
            Layout.fillWidth: true

            CaptionText { x: 12; y: 14; width: parent.width - 24; height: 34; token: "welcomebackmodal.lbl_away" }
            NumberText { id: txt_OfflineTime; x: 12; y: 50; width: parent.width - 24; height: 56; size: 44 }
        }
        Inset {
            implicitWidth: 100
            implicitHeight: 120
            Layout.fillWidth: true

            CaptionText { id: txt_RankEventLabel; x: 12; y: 14; width: parent.width - 24; height: 34 }
            RowLayout {
                x: 12
                y: 50
                width: parent.width - 24
                height: 56

                NumberText { id: txt_Rank; size: 44; Layout.fillWidth: true }
                NumberText { id: txt_EventRemainingTime; size: 30; color: Theme.colors.amber; Layout.fillWidth: true }
            }
        }
    }
    BodyText { token: "welcomebackmodal.lbl_earned"; Layout.topMargin: 8 }
    Showcase { id: showcase; size: 190 }
    NumberText { id: txt_EarnedComrades; size: 72; color: Theme.colors.amber; Layout.fillWidth: true; Layout.topMargin: -16 }
    PrimaryButton { id: btn_Continue; token: "welcomebackmodal.continue"; Layout.minimumWidth: 360 }
}
