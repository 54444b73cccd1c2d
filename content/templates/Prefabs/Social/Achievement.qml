import Tovrik

Tile {
    implicitHeight: 104
    Layout.fillWidth: true

    Icon { id: img_Unlocked; source: "icons/trophy"; size: 72; x: 16; y: 16 }
    Icon { id: img_Locked; source: "ui/ui-lock"; size: 56; x: 24; y: 24 }
    HeadingText { id: txt_Name; size: 30; x: 104; y: 12; width: parent.width - 120; height: 44; horizontalAlignment: Text.AlignLeft }
    CaptionText { id: txt_Hint; x: 104; y: 56; width: parent.width - 120; height: 34; horizontalAlignment: Text.AlignLeft }
}
