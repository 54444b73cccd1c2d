import Tovrik

Tile {
    implicitHeight: 140
    color: Look.panel
    Layout.fillWidth: true

    Behaviour { type: "CooldownSpecOpsView" }

    RowLayout {
        anchors { fill: parent; leftMargin: 36; rightMargin: Look.gap; bottomMargin: 6 }
        spacing: 36

        Icon { size: 88; source: "ui/ui-clock" }
        ColumnLayout {
            spacing: 0

            CaptionText { token: "specops.cooldown"; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            NumberText { id: txt_Time; size: 38; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        }
        PriceButton { id: btn_Skip; implicitWidth: 196; sound: "button.click" }
    }
}
