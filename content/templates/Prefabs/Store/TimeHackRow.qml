import Tovrik

// The base of the time warps' cards.
Item {
    id: warpRow
    property string tutorialId
    property alias color: img_Background.color
    property alias priceIcon: btn_Buy.icon

    implicitHeight: 172
    Layout.fillWidth: true

    Tile { anchors.fill: parent }
    Tile {
        id: img_Background
        x: 12
        y: 12
        width: 148
        height: parent.height - 28
        radius: 16
        lip: 4

        Behaviour { type: "QelTriColorBox" }
        Image { anchors.fill: parent; source: "effects/fx-glow"; color: Qt.alpha(Look.bright, 0.5) }
        Icon { id: img_Picture; anchors.centerIn: parent; size: 124 }
        Badge { id: go_CurrencyCount; visible: false; x: parent.width - width + 8; y: -8 }
    }
    RowLayout {
        anchors { fill: parent; leftMargin: 178; rightMargin: 16; bottomMargin: 6 }
        spacing: Look.gap

        ColumnLayout {
            spacing: 4

            HeadingText { id: txt_Name; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            BodyText { id: txt_Description; size: 25; horizontalAlignment: Text.AlignLeft }
        }
        PriceButton {
            id: btn_Buy
            implicitWidth: 184
            padding: 12
            icon: ""

            Behaviour {
                type: "TutorialTarget"
                property string targetId: warpRow.tutorialId
                property string registerOn: warpRow.tutorialId ? "Enable" : "Manual"
            }
        }
    }
}
