import Tovrik

// The heading of a section, and its copy that sticks to the top of the list.
Item {
    id: header
    property string headerId
    property string localizationToken
    property string icon

    implicitHeight: 80
    Layout.fillWidth: true

    Behaviour { type: "ListHeader" }
    RoundedBox {
        property bool blocksInput: true
        anchors { fill: parent; leftMargin: -8; rightMargin: -8 }
        radius: 0
        color: Look.panel
        outlineColor: Look.ink
        outlineWidth: 3
        lip: 4
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Look.margin; rightMargin: Look.margin; bottomMargin: 4 }
        spacing: 12

        Icon { size: 56; source: header.icon }
        HeadingText { id: lbl_Title; size: 38; color: Theme.colors.amber; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
    }
}
