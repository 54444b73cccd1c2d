import Tovrik

Dropdown {
    id: control
    property Component row: QelToggle {
        id: option
        implicitHeight: 72
        Layout.fillWidth: true

        Inset { anchors.fill: parent; visible: option.isOn }
        KitText { anchors { fill: parent; margins: 8 } }
    }

    implicitWidth: 300
    implicitHeight: Look.touch
    Layout.fillWidth: true

    Tile { anchors.fill: parent }
    KitText {
        anchors { fill: parent; leftMargin: Look.margin; rightMargin: 72; bottomMargin: 4 }
        text: control.currentText
        font: "BodyBold"
        horizontalAlignment: Text.AlignLeft
    }
    Icon { x: parent.width - 64; y: 22; size: 40; source: "ui/ui-chevron-down" }
    Panel {
        id: list
        visible: false
        y: control.height
        width: control.width
        height: Math.min(rows.implicitHeight + 28, 480)

        ScrollView {
            id: options
            anchors { fill: parent; margins: 12; bottomMargin: 16 }

            ColumnLayout { id: rows; width: options.width; spacing: 0 }
        }
    }
}
