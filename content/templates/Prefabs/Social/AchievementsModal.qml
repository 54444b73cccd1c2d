import Tovrik

ModalFrame {
    token: "achievements.title"

    Behaviour { type: "AchievementsModal"; property string itemTemplate: "Prefabs/Social/Achievement" }

    ListFrame { id: list_Achievements; implicitHeight: 700; Layout.fillWidth: true }
    BodyText { token: "achievements.note"; size: 24; color: Look.muted }
}
