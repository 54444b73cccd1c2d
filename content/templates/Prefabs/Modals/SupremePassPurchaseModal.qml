import Tovrik

ModalFrame {
    accent: Theme.colors.violet
    spacing: Look.gap

    Behaviour {
        type: "SupremePassPurchaseModal"
        property string navElementName: "SupremePassPurchase"
        property string navOrigin: "operations"
        property string perkTemplate: "Prefabs/Track/PerkView"
    }

    Inset {
        implicitHeight: width * 0.56
        Layout.fillWidth: true

        Image { anchors { fill: parent; margins: 6 } source: "scenes/poster-pass" }
    }
    HeadingText { id: txt_TimeRemaining; visible: text !== ""; size: 30; tabular: true; color: Theme.colors.amber; Layout.fillWidth: true }
    Section {
        padding: 20

        ColumnLayout { id: go_Perks; spacing: 12 }
    }
    RowLayout {
        id: go_Locked
        spacing: Look.gap
        visible: false

        Icon { source: "ui/ui-lock"; size: 72 }
        BodyText { token: "supremePass.locked"; horizontalAlignment: Text.AlignLeft }
    }
    RowLayout {
        id: go_Active
        spacing: Look.gap
        visible: false

        Icon { source: "icons/supremepass"; size: 96 }
        BodyText { token: "supremePass.active"; horizontalAlignment: Text.AlignLeft }
    }
    ButtonRow {
        id: go_Available
        Layout.topMargin: 8

        ConfirmButton {
            id: btn_Purchase
            interactable: false
            textSize: 42
            sound: "button.buy"
            Layout.minimumWidth: 380

            Behaviour { type: "AnimateSpriteShine" }
        }
    }
}
