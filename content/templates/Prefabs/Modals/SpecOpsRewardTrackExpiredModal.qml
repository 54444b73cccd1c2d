import Tovrik

ModalFrame {
    accent: Theme.colors.teal

    Behaviour { type: "SpecOpsRewardTrackExpiredModal" }

    Showcase { picture: "ui/ui-calendar"; size: 170; color: Theme.colors.teal }
    HeadingText { id: txt_SubHeader; tabular: true; color: Theme.colors.amber; Layout.fillWidth: true }
    BodyText { id: txt_Body }
    Section {
        id: go_SupremePassContainer

        RowLayout {
            spacing: Look.gap

            Icon { source: "icons/supremepass"; size: 96 }
            BodyText { token: "rewardtrack.expired.pass"; horizontalAlignment: Text.AlignLeft }
        }
        QelButton {
            id: btn_SupremePass
            token: "rewardtrack.expired.getpass"
            color: Theme.colors.violet
            textSize: 32

            Behaviour { type: "SupremePassButton"; property string context: "season_end" }
        }
    }
    ButtonRow {
        SecondaryButton { id: btn_Renew; token: "rewardtrack.expired.renew" }
        PrimaryButton { id: btn_GoToRewards; token: "rewardtrack.expired.rewards" }
    }
}
