import Tovrik

SecondaryButton {
    implicitWidth: 300
    implicitHeight: 120
    padding: 12
    textSize: 22
    Layout.fillWidth: true
    Layout.preferredWidth: 300
}
