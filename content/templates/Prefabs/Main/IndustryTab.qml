import Tovrik
import "../Badges"

// Its bar chooses `baseWidth` and `maxWidth`.
QelToggle {
    id: tab
    property real baseWidth: 110
    property real maxWidth: 270
    property real openness: isOn ? 1 : 0

    width: baseWidth + (maxWidth - baseWidth) * openness
    height: Look.touch
    z: isOn ? 1 : 0
    sound: ""
    Behavior on openness { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }

    Behaviour { type: "IndustryTabView" }

    Tile {
        anchors { fill: parent; leftMargin: 2; rightMargin: 2; topMargin: 10 * (1 - tab.openness); bottomMargin: -24 }
        radius: 22
        shade: 0
        color: tab.isOn ? Look.raised : Qt.tint(Theme.colors.night, Qt.alpha(Look.panel, tab.pressed ? 1 : 0.6))
    }
    // Joins the open tab to the strip below it, over that one's outline.
    Graphic {
        property int sortingOrder: 1
        visible: tab.isOn
        x: 6
        y: parent.height - 6
        width: parent.width - 12
        height: 8
        color: Look.raised
    }
    Item {
        id: emblem
        x: (tab.baseWidth - width) / 2 * (1 - tab.openness) + 16 * tab.openness
        y: 18 - 6 * tab.openness
        width: 64
        height: 64

        // A gain floats on the tab's top edge, between the emblem and the buttons of the quay above it, and
        // left of the badge: the emblem, the amount and the badge stay in sight.
        Behaviour {
            type: "ParticleCanvasTarget"
            property bool registerOnAwake: false
            property string animationPackage: "Resource"
            property string textTemplate: "Prefabs/Effects/GainText"
            property Item textArea: area_Gain
            property real textSize: 30
        }

        Icon { id: go_Icon; size: 64 }
        Icon { id: go_Lock; anchors.centerIn: parent; size: 48; source: "ui/ui-lock"; visible: false }
    }
    Item { id: area_Gain; x: 4; y: -18; width: tab.width - 50; height: 30 }
    // As wide as in the open tab from the start, so that the amount keeps its size while the tab opens, and
    // shown once the tab is half open.
    NumberText { id: txt_Qty; x: 84; y: 8; width: tab.maxWidth - 100; height: parent.height - 8; opacity: Math.max(0, tab.openness * 2 - 1); size: 34; minSize: 12; visible: false }
    HeadingText { id: txt_IndustryName; anchors { fill: parent; leftMargin: 84; rightMargin: 16; topMargin: 8 } opacity: tab.openness; size: 30; minSize: 12; visible: false }
    IndustryReadyBadge { id: industryReadyBadgeView; x: parent.width - width - 2; y: -6; height: 40; enabled: false }
    IndustryBadge { id: industryBadgeView; x: parent.width - width - 2; y: -6; height: 40; enabled: false }

    TapArea {
        id: tooltipButtonGraphic
        anchors.fill: parent
        sound: "button.denied"

        Behaviour {
            type: "TooltipSpawnerComponent"
            property string tooltipType: "IndustryIconAndText"
            property var textComponent: ["tooltip.industrylocked"]
            property var iconIds: [""]
        }
    }
}
