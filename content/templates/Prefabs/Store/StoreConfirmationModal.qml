import Tovrik

ModalFrame {
    Behaviour { type: "StoreConfirmationView" }

    RowLayout {
        spacing: 12
        Layout.alignment: Qt.AlignHCenter

        Icon { id: img_HeaderIcon; size: 52 }
        KitText { id: txt_SubHeader; size: 30; wrap: true; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth + 2 }
    }
    Item {
        id: rewardContainer
        property bool showsCard: false

        implicitHeight: showsCard ? 490 : 220
        Layout.fillWidth: true
    }
    BodyText { id: txt_TimeHackCount; color: Theme.colors.amber }
    CurrencyButton { id: btn_Confirm }
}
