import Tovrik

Inset {
    anchors.fill: parent

    Behaviour { type: "PurchaseCurrencyItemView" }
    Tile {
        id: img_Background
        x: 16
        y: 16
        width: height
        height: parent.height - 32

        Behaviour { type: "QelTriColorBox" }
        Image { anchors.fill: parent; source: "effects/fx-glow"; color: Qt.alpha(Look.bright, 0.6) }
        Icon { id: img_Icon; anchors.centerIn: parent; size: parent.height - 32 }
    }
    ColumnLayout {
        anchors { left: img_Background.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }
        spacing: 8

        TitleText { id: txt_Name; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        HeadingText { id: txt_Description; size: 27; wrap: true; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
    }
}
