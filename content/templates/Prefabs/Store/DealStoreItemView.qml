import Tovrik

Item {
    implicitWidth: 218
    implicitHeight: 530
    Layout.fillWidth: true
    Layout.maximumWidth: 320

    Behaviour { type: "DealStoreItemView" }

    Item { id: rewardContainer; width: parent.width; height: 436; scale: 0.92 }
    Item {
        id: go_Buy
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Look.touch

        QelButton {
            id: btn_BuyForScience
            anchors.fill: parent
            sound: "button.buy"
            Behaviour { type: "ThemedQelButtonSwap"; property string themeStyle: "Soft Currency" }
        }
        QelButton {
            id: btn_BuyForGold
            anchors.fill: parent
            sound: "button.buy"
            Behaviour { type: "ThemedQelButtonSwap"; property string themeStyle: "Hard Currency" }
        }
        ConfirmButton { id: btn_BuyForAdWatch; anchors.fill: parent }
        RowLayout {
            id: go_Cost
            anchors { centerIn: parent; verticalCenterOffset: btn_BuyForScience.sunk + btn_BuyForGold.sunk + btn_BuyForAdWatch.sunk - 5 }
            width: Math.min(implicitWidth, parent.width - 24)
            spacing: 8

            Icon { id: img_Currency; size: 50 }
            NumberText { id: txt_Cost; size: 34; Layout.fillWidth: true }
        }
        Inset {
            id: go_Purchased
            anchors.fill: parent

            RowLayout {
                anchors.centerIn: parent
                spacing: 8

                Icon { size: 44; source: "ui/ui-check-green" }
                HeadingText { token: "dailydeals.purchased"; size: 30 }
            }
        }
    }
}
