import Tovrik

// For developers only, so its words are not translated.
Item {
    Behaviour {
        type: "YeltAnalyticsDebugger"
        property Component entryTemplate: BodyText { size: 22; horizontalAlignment: Text.AlignLeft }
    }

    Panel {
        id: container
        property int sortingOrder: 900
        property bool blocksInput: true
        anchors { fill: parent; margins: Look.gap }
        visible: false

        ColumnLayout {
            anchors { fill: parent; margins: Look.margin }
            spacing: Look.gap

            RowLayout {
                TitleText { text: "Analytics"; Layout.fillWidth: true }
                CloseCross { id: closeButton }
            }
            ListFrame { id: list_Fields; spacing: 4; Layout.fillHeight: true }
            GridLayout {
                columns: 2
                columnSpacing: Look.gap
                rowSpacing: Look.gap
                Layout.fillWidth: true

                SecondaryButton { id: fieldsButton; text: "Fields"; Layout.fillWidth: true }
                SecondaryButton { id: sessionButton; text: "Session"; Layout.fillWidth: true }
                SecondaryButton {
                    id: logsButton
                    text: "Logs"
                    Layout.fillWidth: true

                    RoundedBox { id: img_Logs; x: 28; width: 32; height: 32; radius: 16; anchors.verticalCenter: parent.verticalCenter }
                }
                DangerButton { id: deleteButton; text: "Delete data"; Layout.fillWidth: true }
                DangerButton { id: resetMigration; text: "Reset migration"; Layout.fillWidth: true }
                DangerButton { id: breakButton; text: "Break player id"; Layout.fillWidth: true }
            }
        }
    }
}
