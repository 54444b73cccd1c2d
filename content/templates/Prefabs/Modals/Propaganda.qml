import Tovrik

ModalFrame {
    token: "propaganda.title"
    accent: Theme.colors.teal

    Behaviour { type: "PropagandaModal" }

    Inset {
        implicitHeight: width * 0.56
        Layout.fillWidth: true

        Image { anchors { fill: parent; margins: 6 } source: "scenes/poster-radio" }
    }
    Section {
        spacing: 12

        TitleText { id: txt_Bonus; token: "propaganda.bonus"; Layout.fillWidth: true }
        Inset {
            implicitHeight: 64
            radius: 18
            color: Theme.colors.night
            lip: 0
            outlineColor: Look.ink
            outlineWidth: Look.outline
            Layout.fillWidth: true

            RoundedBox {
                id: img_Progress
                anchors { fill: parent; margins: Look.outline }
                radius: 14
                fillAmount: 0
                shade: 0.1
                highlight: 7
                lip: 8

                Behaviour { type: "QelTriColorBox" }
            }
            Item {
                id: go_BarberPole
                property real shift: 0
                anchors { fill: img_Progress; leftMargin: 8; rightMargin: 8 }
                clip: true
                visible: false

                NumberAnimation on shift { running: go_BarberPole.visible; from: 0; to: 60; duration: 900; loops: Animation.Infinite }
                Repeater {
                    model: 11

                    Graphic {
                        required property int index
                        x: (index - 1) * 60 + go_BarberPole.shift
                        y: -20
                        width: 24
                        height: go_BarberPole.height + 40
                        rotation: 30
                        color: Qt.alpha(Look.bright, 0.2)
                    }
                }
            }
            NumberText { id: txt_TimeRemaining; anchors { fill: parent; margins: 8 } size: 36 }
        }
    }
    ColumnLayout {
        id: go_Watch
        spacing: Look.margin

        BodyText { token: "propaganda.description" }
        PrimaryButton { id: btn_Watch; icon: "ui/ui-ad"; Layout.minimumWidth: 400 }
    }
    QelButton { id: btn_SupremePass; token: "supremePass.radio"; icon: "icons/supremepass"; color: Theme.colors.violet; textSize: 30; Layout.minimumWidth: 400 }
    RowLayout {
        id: go_PassActive
        spacing: Look.gap
        visible: false

        Icon { source: "icons/supremepass"; size: 110 }
        BodyText { token: "propaganda.pass.active.description" }
    }
}
