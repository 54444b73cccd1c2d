import Tovrik

// The red mark of something waiting. Put it on a corner.
Tile {
    property alias text: txt_Label.text

    implicitWidth: Math.max(height, txt_Label.implicitWidth + 26)
    implicitHeight: 46
    radius: height / 2
    color: Theme.colors.red
    lip: 3
    highlight: 2

    NumberText {
        id: txt_Label
        anchors { centerIn: parent; verticalCenterOffset: -1 }
        text: "!"
        size: parent.height * 0.56
        outlineWidth: 2
        shadowColor: "transparent"
    }
}
