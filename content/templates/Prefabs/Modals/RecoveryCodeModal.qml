import Tovrik

ModalFrame {
    token: "signin.title"
    spacing: Look.gap

    Behaviour { type: "RecoveryCodeModal" }

    BodyText { token: "signin.about"; size: 26 }
    Section {
        SectionHeader { token: "signin.new" }
        Bubble {
            implicitHeight: 76
            Layout.fillWidth: true

            Label { id: txt_NewCode; anchors { fill: parent; margins: 12 } font: "BodyBold"; size: 30; color: Look.ink }
        }
        BodyText { token: "signin.new.hint"; size: 24 }
        ButtonRow {
            SecondaryButton { id: btn_Copy; token: "signin.copy"; icon: "ui/ui-copy"; textSize: 30; Layout.fillWidth: true }
            PrimaryButton { id: btn_UseNew; token: "signin.new.use"; textSize: 30; Layout.fillWidth: true }
        }
    }
    Section {
        SectionHeader { token: "signin.enter" }
        InputField { id: inp_Code; size: 28; maximumLength: 60; horizontalAlignment: Text.AlignHCenter }
        BodyText { id: txt_Mistake; token: "signin.mistake"; size: 24; color: Look.warning; visible: false }
        ButtonRow {
            SecondaryButton { id: btn_Paste; token: "signin.paste"; textSize: 30; Layout.fillWidth: true }
            ConfirmButton { id: btn_UseEntered; token: "signin.enter.use"; textSize: 30; Layout.fillWidth: true }
        }
    }
}
