import Tovrik

// An amount with its icon over the left end.
Item {
    id: pill
    property alias icon: img_Icon.source
    property alias text: txt_Label.text
    property alias textColor: txt_Label.color

    implicitWidth: 200
    implicitHeight: 64
    Layout.alignment: Qt.AlignCenter

    Inset {
        anchors { fill: parent; leftMargin: pill.height * 0.3; topMargin: 6; bottomMargin: 6 }
        radius: height / 2
        color: Theme.colors.night
        outlineColor: Look.ink
        outlineWidth: 3
    }
    Icon { id: img_Icon; size: pill.height; source: "icons/gold" }
    NumberText {
        id: txt_Label
        anchors { fill: parent; leftMargin: pill.height + 4; rightMargin: 14 }
        size: pill.height * 0.47
        // In a pill of 200, room for the widest amount, "999.99 MMMMM", on one line.
        minSize: size * 0.45
    }
}
