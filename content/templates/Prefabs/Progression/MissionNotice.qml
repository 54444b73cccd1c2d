import Tovrik

// Takes the place of the cards when there are none.
Tile {
    property alias icon: picture.source
    property alias token: message.token

    anchors.fill: parent
    visible: false
    color: Look.panel

    Icon { id: picture; x: Look.margin; anchors.verticalCenter: parent.verticalCenter; size: 104 }
    BodyText {
        id: message
        anchors { fill: parent; margins: Look.gap; leftMargin: 148 }
        horizontalAlignment: Text.AlignLeft
    }
}
