import Tovrik

CurrencyPill {
    icon: "ui/ui-clock"
    implicitHeight: 56
    textColor: Theme.colors.amber
}
