import Tovrik

// A confirm button with a price. Its `CurrencyButtonView` fills it.
QelButton {
    implicitWidth: 440
    implicitHeight: 108
    color: Theme.colors.teal
    sound: "button.buy"

    Behaviour { type: "CurrencyButtonView" }

    RowLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 40)
        spacing: 20

        HeadingText { id: txt_Confirm; size: 38; Layout.fillWidth: true }
        RowLayout {
            id: go_HC
            visible: false
            spacing: 6

            Icon { size: 58; source: "icons/gold" }
            NumberText { id: txt_HCCost; size: 38 }
        }
        RowLayout {
            id: go_SC
            visible: false
            spacing: 6

            Icon { id: img_ScIcon; size: 58 }
            NumberText { id: txt_SCCost; size: 38 }
        }
        Icon { id: go_Ads; visible: false; size: 58; source: "icons/ad-watch-currency" }
    }
}
