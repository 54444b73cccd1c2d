pragma Singleton
import QtQuick
import TovrikTheme

// The shades and measures of the kit. Every shade follows from the theme's palette.
QtObject {
    readonly property color ink: Theme.colors.ink
    readonly property color shadow: Qt.alpha(ink, 0.45)
    readonly property color tint: Qt.alpha(ink, 0.82)

    // Surfaces, from the deepest to the highest.
    readonly property color inset: Qt.tint(Theme.colors.night, Qt.alpha(Theme.colors.slate, 0.2))
    readonly property color panel: Theme.colors.slate
    readonly property color raised: Qt.lighter(Theme.colors.slate, 1.32)
    readonly property color steel: Qt.lighter(Theme.colors.slate, 1.85)
    readonly property color disabled: Qt.hsla(panel.hslHue, 0.14, 0.46, 1)

    readonly property color text: Theme.colors.snow
    readonly property color bright: Qt.lighter(Theme.colors.snow, 1.3)
    readonly property color muted: Qt.tint(Theme.colors.snow, Qt.alpha(Qt.lighter(panel, 2.5), 0.55))
    // The palette's red is too dark to read on a panel.
    readonly property color warning: Qt.tint(Theme.colors.red, Qt.alpha(Theme.colors.snow, 0.5))

    readonly property real outline: 4
    readonly property real radius: 24
    readonly property real gap: 16
    readonly property real margin: 24
    readonly property real touch: 88
    readonly property real bottomBar: 132
}
