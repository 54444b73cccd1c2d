import Tovrik

// The base of the toggles, without a look.
Toggle {
    id: toggle
    property string sound: "button.toggle"

    implicitHeight: Look.touch
    opacity: disabled ? 0.5 : 1

    Behaviour { type: "QelToggle"; property bool keepColors: true }
    Behaviour { type: "PlayAudioOnToggleClick"; property string clipId: toggle.sound }
}
