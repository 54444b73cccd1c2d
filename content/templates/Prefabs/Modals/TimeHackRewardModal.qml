import Tovrik

ModalFrame {
    token: "modal.timehack.reward.header"
    accent: Theme.colors.violet

    Behaviour { type: "TimeHackRewardModal" }

    HeadingText { id: txt_TitlePurchased; wrap: true; Layout.fillWidth: true }
    Section {
        clip: true
        spacing: 4

        Item {
            implicitHeight: 230
            Layout.fillWidth: true

            Showcase { anchors.centerIn: parent }
            Icon { id: img_ComradeIcon; anchors.centerIn: parent; size: 190 }
        }
        NumberText { id: txt_ComradesEarned; size: 64; color: Theme.colors.amber; Layout.fillWidth: true }
        CaptionText { token: "modal.timehack.reward.earned"; Layout.fillWidth: true }
    }
    PrimaryButton { id: btn_Continue; token: "modal.timehack.reward.continue"; Layout.minimumWidth: 320 }
}
