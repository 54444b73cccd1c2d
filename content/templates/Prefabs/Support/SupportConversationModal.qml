import Tovrik

ModalFrame {
    token: "support.conversation.title"

    Behaviour {
        type: "SupportConversationModal"
        property string playerTemplate: "Prefabs/Support/PlayerMessage"
        property string deskTemplate: "Prefabs/Support/DeskMessage"
    }

    BodyText { token: "support.conversation.standin"; size: 24; color: Look.muted }
    ListFrame {
        id: list_Messages
        implicitHeight: 640
        Layout.fillWidth: true

        BodyText { id: go_Empty; token: "support.conversation.empty"; size: 26; color: Look.muted }
    }
    RowLayout {
        spacing: Look.gap
        Layout.fillWidth: true

        InputField { id: inp_Message; size: 26; maximumLength: 500 }
        ConfirmButton { id: btn_Send; token: "support.send"; textSize: 30; implicitWidth: 180 }
    }
}
