import Tovrik

TimeHackRow {
    priceIcon: "icons/gold"

    Behaviour {
        type: "StoreTimeHackView"
        property string hardCurrencyButtonThemeStyle: "Hard Currency"
        property string storedTimeHacksButtonThemeStyle: "Upgrade"
        property string normalBackgroundColour: "Container [Time Hack]"
    }
}
