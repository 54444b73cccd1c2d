import Tovrik

Tile {
    property alias icon: img_Icon.source
    property alias amount: txt_Amount.text
    property alias token: txt_Name.token

    implicitHeight: 190
    Layout.fillWidth: true
    Layout.maximumWidth: 280

    Icon { id: img_Icon; y: 14; anchors.horizontalCenter: parent.horizontalCenter; size: 84 }
    NumberText { id: txt_Amount; x: 8; y: 98; width: parent.width - 16; height: 42; size: 34 }
    CaptionText { id: txt_Name; x: 8; y: 140; width: parent.width - 16; height: 32; color: Look.text }
}
