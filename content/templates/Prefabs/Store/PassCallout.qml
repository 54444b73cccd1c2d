import Tovrik

// The banner that advertises the season pass above the store's list.
TapArea {
    height: 148
    pressedScale: 0.98

    Behaviour { type: "SupremePassButton"; property string context: "store" }

    Tile {
        anchors { fill: parent; margins: Look.gap; bottomMargin: 12 }
        color: Theme.colors.violet

        RowLayout {
            anchors { fill: parent; leftMargin: 16; rightMargin: 20; bottomMargin: 6 }
            spacing: Look.gap

            Icon { size: 100; source: "icons/supremepass" }
            ColumnLayout {
                spacing: 0

                HeadingText { token: "store.season_pass.name"; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
                KitText { token: "store.pass.callout"; size: 26; color: Look.bright; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            }
            Icon { size: 48; source: "ui/ui-chevron-right" }
        }
    }
}
