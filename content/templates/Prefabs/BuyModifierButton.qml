import Tovrik

SecondaryButton {
    implicitWidth: 148
    implicitHeight: Look.touch
    padding: 12
    sound: "button.toggle"

    Behaviour { type: "BuyModifierView" }
}
