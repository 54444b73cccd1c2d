import Tovrik
import "../Main"

BottomBarButton {
    icon: "ui/ui-event"
    token: "bottombar.event"
    window: "Prefabs/Windows/Lte Hub"
    windowName: "Lte Hub"
    tutorialId: "Event Button"

    Behaviour {
        type: "BottomBarLteView"
        property string neutralContainerTriColorStyle: "Container [Root]"
        property string neutralThemedTextColorStyle: "AzoBlackItalic Root White Text"
        property string supremeThemedTriColor: "Container [Time Hack]"
        property string supremeThemedTextColorStyle: "AzoBlackItalic Time Warp White Text"
    }

    Icon { id: go_Lock; x: (parent.width - width) / 2; y: 28; size: 58; source: "ui/ui-lock"; color: Look.muted }
    LockedTip { visible: go_Lock.visible; token: "tooltip.eventlocked" }
    // It lies over the caption.
    RoundedBox {
        id: go_Timer
        x: 8
        y: 92
        width: parent.width - 16
        height: 34
        radius: 14
        color: Theme.colors.night

        HeadingText { id: txt_Timer; anchors { fill: parent; leftMargin: 6; rightMargin: 6 } size: 24; tabular: true }
    }
    Tag { id: go_Badge; x: parent.width - width; y: -12; height: 40; color: Theme.colors.red; visible: false }
}
