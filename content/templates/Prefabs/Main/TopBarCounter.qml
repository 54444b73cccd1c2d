import Tovrik

// A currency of the top bar. A tap explains it.
TapArea {
    id: counter
    property string tooltipToken
    // Where a gain floats: under the figure, above the missions.
    property alias gainArea: area_Gain

    implicitHeight: Look.touch
    Layout.fillWidth: true

    Behaviour {
        type: "TooltipSpawnerComponent"
        property string tooltipId: counter.tooltipToken
        property string tooltipType: "MultilineText"
        property var textComponent: [counter.tooltipToken]
    }

    Inset {
        anchors { fill: parent; leftMargin: 20; topMargin: 17; bottomMargin: 17 }
        radius: height / 2
        color: Theme.colors.night
        outlineColor: Look.ink
        outlineWidth: 3
    }
    Icon { id: img_Icon; y: 12; size: 62 }
    NumberText {
        id: txt_Amount
        anchors { fill: parent; leftMargin: 62; rightMargin: 10 }
        size: 30
        // Room for the widest amount, "999.99 MMMMM", on one line.
        minSize: 14

        Behaviour { type: "ResourceQuantityOffsetPresenter" }
    }
    Item { id: area_Gain; x: 20; y: parent.height - 24; width: parent.width - x; height: 34 }
}
