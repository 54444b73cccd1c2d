import Tovrik

// The stand-in ad network's screen for developers, above the hacks panel. Its words are not translated.
Panel {
    property int sortingOrder: 950
    anchors { fill: parent; margins: Look.gap }

    Behaviour {
        type: "RadioDebugger"
        property Component rowTemplate: BodyText { size: 24; horizontalAlignment: Text.AlignLeft }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Look.margin }
        spacing: Look.gap

        RowLayout {
            TitleText { text: "Harbour Radio"; Layout.fillWidth: true }
            CloseCross { id: btn_Close }
        }
        BodyText {
            text: "This build's ad network is a stand-in: its ads are notices on the town's radio, and nothing leaves this computer."
            size: 24
            color: Look.muted
        }
        ListFrame { id: list_Units; spacing: 4; Layout.fillHeight: true }
        BodyText { id: txt_Fault; size: 26 }
        GridLayout {
            columns: 2
            columnSpacing: Look.gap
            rowSpacing: Look.gap
            Layout.fillWidth: true

            SecondaryButton { id: btn_Fill; text: "Ads fill"; Layout.fillWidth: true }
            SecondaryButton { id: btn_NoFill; text: "No fill"; Layout.fillWidth: true }
            SecondaryButton { id: btn_FailToDisplay; text: "Display fails"; Layout.fillWidth: true }
            SecondaryButton { id: btn_Hang; text: "Never answers"; Layout.fillWidth: true }
        }
    }
}
