import Tovrik

// One A/B test in the hacks panel, with a switch for each of its groups.
ColumnLayout {
    spacing: 8
    Layout.fillWidth: true

    Behaviour {
        type: "AbTestGroupHackView"
        property Component groupToggleTemplate: CheckBox {
            id: tgl_Toggle
            Layout.fillWidth: true
            Behaviour { type: "AbTestGroupItemHackView" }
        }
    }

    BodyText { id: txt_TestId; size: 28; horizontalAlignment: Text.AlignLeft }
    ColumnLayout {
        id: contentParent
        spacing: 4
        Layout.fillWidth: true

        Item { id: toggleGroup; visible: false; Behaviour { type: "ToggleGroup"; property bool allowSwitchOff: true } }
    }
}
