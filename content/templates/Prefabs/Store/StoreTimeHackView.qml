import Tovrik

TimeHackRow {
    priceIcon: "icons/gold"

    Behaviour {
        type: "StoreTimeHackView"
        property string hardCurrencyButtonThemeStyle: "Upgrade"
        property string storedTimeHacksButtonThemeStyle: "Time Hack"
        property string normalBackgroundColour: "Container [Time Hack]"
    }
}
