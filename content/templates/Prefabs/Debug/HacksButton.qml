import Tovrik

// Opens the hacks panel; there only for players whom the backend lets use it.
IconButton {
    implicitWidth: 72
    implicitHeight: 72
    icon: "ui/ui-search"
    color: Theme.colors.red

    Behaviour { type: "HacksButtonView" }
}
