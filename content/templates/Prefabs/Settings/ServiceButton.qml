import Tovrik

// One of the buttons at the top of the settings, two to a row.
SecondaryButton {
    textSize: 30
    Layout.fillWidth: true
    Layout.preferredWidth: 240
}
