import Tovrik

ModalFrame {
    Behaviour { type: "ShowOnceInfoModal" }

    Section {
        padding: 32
        BodyText { id: txt_Message }
    }
    TapArea {
        id: btn_DontShowAgain
        sound: "button.toggle"
        implicitWidth: Math.min(76 + txt_DontShowAgain.implicitWidth, 600)
        implicitHeight: Look.touch
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: -12

        Inset {
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
            radius: 16
            outlineColor: Look.ink
            outlineWidth: Look.outline

            Icon { id: img_Check; anchors.centerIn: parent; source: "ui/ui-check-green" }
        }
        KitText { id: txt_DontShowAgain; anchors { fill: parent; leftMargin: 76 } }
    }
    PrimaryButton { id: btn_Acknowledge; token: "Got it!"; Layout.minimumWidth: 320 }
}
