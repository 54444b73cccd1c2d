import Tovrik

// One resource of the hacks panel: its icon, the amount to set and the button that sets it.
RowLayout {
    spacing: Look.gap
    Layout.fillWidth: true

    Behaviour { type: "HacksItemView" }

    Icon { id: img_Icon; size: 64 }
    InputField { id: txt_Quantity; Layout.fillWidth: true }
    SecondaryButton { id: btn_Set; text: "Set"; implicitWidth: 140 }
}
