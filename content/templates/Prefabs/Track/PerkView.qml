import Tovrik

RowLayout {
    spacing: Look.gap

    Behaviour { type: "PerkView" }
    Icon { source: "ui/ui-check-green"; size: 44 }
    BodyText { id: txt_Perk; size: 28; horizontalAlignment: Text.AlignLeft }
}
