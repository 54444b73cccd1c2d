import Tovrik

ModalFrame {
    token: "characterselect.title"

    Behaviour { type: "CharacterSelectModal"; property string navElementName: "CharacterSelect" }

    Showcase {
        size: 300

        Icon {
            anchors.centerIn: parent
            size: 320

            Behaviour { type: "CareerPortraitView" }
        }
        QelToggle {
            id: tgl_Gender
            anchors { left: parent.right; bottom: parent.bottom }
            width: Look.touch

            Behaviour { type: "GenderToggle"; property string spr_Male: "ui/ui-male"; property string spr_Female: "ui/ui-female" }
            Tile { anchors.fill: parent; color: Look.steel }
            Icon { id: img_Gender; anchors { centerIn: parent; verticalCenterOffset: -2 } size: 56 }
        }
    }
    Section {
        HeadingText { id: txt_RankName; color: Theme.colors.amber; size: 40; Layout.fillWidth: true }
        BodyText { token: "characterselect.message" }
    }
    SecondaryButton { id: btn_Female; token: "characterselect.female"; icon: "ui/ui-female"; Layout.fillWidth: true }
    SecondaryButton { id: btn_Male; token: "characterselect.male"; icon: "ui/ui-male"; Layout.fillWidth: true }
    SecondaryButton { id: btn_MoreGames; token: "settings.moregames"; icon: "ui/ui-games"; Layout.fillWidth: true }
}
