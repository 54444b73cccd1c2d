import Tovrik

ModalFrame {
    Behaviour { type: "SpecOpsPurchaseModal" }

    Showcase { picture: "ui/ui-operations"; size: 150 }
    Section { BodyText { id: txt_Body } }
    CaptionText { id: txt_NextFree; Layout.fillWidth: true }
    ConfirmButton {
        id: btn_Purchase
        implicitWidth: 300
        sound: "button.buy"

        HeadingText { id: go_FreePrice; anchors { fill: parent; margins: 16 } size: 38; token: "free" }
        RowLayout {
            id: go_GoldPrice
            anchors.centerIn: parent
            spacing: 10

            Icon { id: img_Currency; size: 52 }
            NumberText { id: txt_Cost; size: 38 }
        }
    }
    QelButton {
        id: btn_Pass
        color: Theme.colors.violet
        icon: "icons/supremepass"
        token: "specopspurchasemodal.pass"
        textSize: 28

        Behaviour { type: "SupremePassButton"; property string context: "operations" }
    }
}
