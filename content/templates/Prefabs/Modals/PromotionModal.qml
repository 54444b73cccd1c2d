import Tovrik

ModalFrame {
    accent: Theme.colors.violet

    Behaviour { type: "PromotionModal"; property string modalStackingType: "DoNotStack" }

    Tile {
        id: img_IconBackground
        color: Theme.colors.violet
        shade: 0.5
        implicitHeight: 320
        Layout.fillWidth: true

        Behaviour { type: "QelTriColorBox" }

        Item {
            anchors { fill: parent; margins: 6 }
            clip: true

            Rays { anchors.centerIn: parent; width: 720; color: Qt.alpha(Look.bright, 0.4) }
            Image {
                id: img_BannerFlame
                anchors.centerIn: parent
                width: 380
                height: 380
                source: "effects/sheet-twinkle"

                Behaviour { type: "QelAnimatedSpriteImage"; property int numLoops: 0; property bool playOnStart: true; property int fps: 12 }
            }
            Image { id: img_MainIcon; anchors { fill: parent; margins: 28 } preserveAspect: true }
        }
    }
    HeadingText { id: txt_Subheader; size: 40; color: Theme.colors.amber; wrap: true; Layout.fillWidth: true }
    BodyText { id: txt_Description; Layout.topMargin: -8 }
    PrimaryButton { id: btn_GoToTarget; Layout.minimumWidth: 360 }
}
