import Tovrik

// An icon, a name and perhaps a line about it; the children follow on the right.
Tile {
    id: settingRow
    default property alias body: settingControls.data
    property alias icon: img_Icon.source
    property alias token: txt_Name.token
    property alias hint: txt_Hint.token

    implicitHeight: 122
    Layout.fillWidth: true

    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 10; bottomMargin: 4 }
        spacing: 12

        Icon { id: img_Icon; size: 56 }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true

            HeadingText { id: txt_Name; size: 30; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            BodyText { id: txt_Hint; visible: token !== ""; size: 22; lineHeight: 1.1; horizontalAlignment: Text.AlignLeft }
        }
        RowLayout {
            id: settingControls
            Layout.fillWidth: false

            ContentSlot { owner: settingRow }
        }
    }
}
