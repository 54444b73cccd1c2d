import Tovrik

// A page to visit, with the gold that waits there.
TapArea {
    id: connectRow
    property alias icon: img_Icon.source
    property alias name: txt_Name.text
    property alias token: txt_Name.token
    property alias color: img_Plate.color

    implicitHeight: 124
    pressedScale: 0.98
    Layout.fillWidth: true

    Behaviour { type: "ButtonUrl" }

    Tile { anchors.fill: parent }
    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 14; bottomMargin: 4 }
        spacing: 14

        Tile {
            id: img_Plate
            implicitWidth: 84
            implicitHeight: 88

            Icon { id: img_Icon; anchors { centerIn: parent; verticalCenterOffset: -3 } size: 58 }
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true

            HeadingText { id: txt_Name; size: 30; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            BodyText { id: txt_Description; size: 23; lineHeight: 1.1; horizontalAlignment: Text.AlignLeft }
        }
        Icon { id: go_Reward; size: 64; source: "icons/gold"; visible: false }
        Icon { size: 36; source: "ui/ui-chevron-right" }
    }
}
