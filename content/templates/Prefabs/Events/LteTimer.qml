import Tovrik

Item {
    implicitHeight: 64

    Behaviour { type: "LteTimerView" }

    Panel { anchors { fill: parent; margins: -12; topMargin: 0 } radius: 0; color: Look.raised }
    RowLayout {
        anchors { fill: parent; leftMargin: Look.margin; rightMargin: Look.margin; topMargin: 4 }
        spacing: 10

        Icon { size: 42; source: "ui/ui-clock" }
        HeadingText { id: txt_LteTimer; size: 28; tabular: true; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        Icon { size: 46; source: "icons/trophy" }
        HeadingText { token: "ltehub.rewards"; size: 26; color: Theme.colors.amber }
        Icon { size: 30; source: "ui/ui-chevron-right" }
    }
    TapArea { id: btn_Rewards; anchors.fill: parent }
}
