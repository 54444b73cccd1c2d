import Tovrik

// A title on a ribbon with folded ends, for celebrations.
Item {
    id: banner
    property alias text: txt_Label.text
    property alias token: txt_Label.token
    property color color: Theme.colors.red

    implicitWidth: 640
    implicitHeight: 116
    Layout.alignment: Qt.AlignCenter

    Image { y: 22; width: 96; height: parent.height - 22; source: "kit/ribbon-left"; color: Qt.darker(banner.color, 1.3) }
    Image { y: 22; x: parent.width - 96; width: 96; height: parent.height - 22; source: "kit/ribbon-right"; color: Qt.darker(banner.color, 1.3) }
    Tile {
        id: img_Face
        anchors { fill: parent; leftMargin: 54; rightMargin: 54; bottomMargin: 20 }
        color: banner.color
        radius: 14

        TitleText { id: txt_Label; anchors { fill: parent; margins: 10; leftMargin: 24; rightMargin: 24; bottomMargin: 14 } }
    }
}
