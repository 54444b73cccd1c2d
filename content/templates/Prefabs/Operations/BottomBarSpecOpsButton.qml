import Tovrik
import "../Main"

BottomBarButton {
    icon: "ui/ui-operations"
    token: "bottombar.specops"
    window: "Prefabs/Windows/SpecOpsWindow"
    windowName: "SpecOpsWindow"
    tutorialId: "Operations Button"

    Behaviour { type: "BottomBarSpecOpsButtonView" }

    Icon { id: go_Lock; x: (parent.width - width) / 2; y: 28; size: 58; source: "ui/ui-lock"; color: Look.muted }
    LockedTip { visible: go_Lock.visible; token: "tooltip.specopslocked" }
    Tag { id: go_Badge; x: parent.width - width; y: -12; height: 40; color: Theme.colors.red; visible: false }
}
