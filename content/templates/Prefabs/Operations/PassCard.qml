import Tovrik

TapArea {
    implicitHeight: 140
    pressedScale: 0.98
    Layout.fillWidth: true

    Behaviour { type: "SupremePassButton"; property string context: "operations" }

    Tile {
        anchors.fill: parent
        color: Theme.colors.violet

        RowLayout {
            anchors { fill: parent; leftMargin: 28; rightMargin: 20; bottomMargin: 6 }
            spacing: 28

            Icon { size: 104; source: "icons/supremepass" }
            ColumnLayout {
                spacing: 0

                HeadingText { token: "store.season_pass.name"; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
                KitText { token: "specops.pass.card"; size: 26; color: Look.bright; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            }
            Icon { size: 48; source: "ui/ui-chevron-right" }
        }
    }
}
