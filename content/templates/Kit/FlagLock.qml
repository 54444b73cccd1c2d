import Tovrik

// Veils its parent and takes its taps until a tutorial sets `flag`.
TapArea {
    id: veil
    property string flag
    property alias radius: shade.radius
    property alias showsLock: img_Lock.visible

    anchors.fill: parent
    pressedScale: 1
    sound: "button.denied"

    Behaviour {
        type: "ToggleActiveStateWhenFlagChanges"
        property string flagKeyToMonitor: veil.flag
        property bool setInactiveWhenFlagIsOnInstead: true
    }

    RoundedBox { id: shade; anchors.fill: parent; radius: 0; color: Qt.alpha(Theme.colors.night, 0.75) }
    Icon { id: img_Lock; x: (parent.width - width) / 2; y: 18; size: 56; source: "ui/ui-lock" }
}
