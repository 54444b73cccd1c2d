import Tovrik

QelToggle {
    id: control
    property alias text: txt_Label.text
    property alias token: txt_Label.token
    property alias icon: img_Icon.source
    property color color: Theme.colors.amber

    implicitWidth: 160
    sound: "button.menu"
    Layout.fillWidth: true

    Tile {
        id: img_Face
        anchors.fill: parent
        color: control.color
        opacity: control.isOn ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 100 } }
    }
    RowLayout {
        anchors { centerIn: parent; verticalCenterOffset: -2 }
        width: Math.min(implicitWidth, parent.width - 24)
        spacing: 8

        Icon { id: img_Icon; size: 52; visible: source !== "" }
        HeadingText {
            id: txt_Label
            size: 30
            visible: text !== ""
            color: control.isOn ? Look.bright : Look.muted
            Layout.fillWidth: true
        }
    }
}
