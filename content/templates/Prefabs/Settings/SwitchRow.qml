import Tovrik

SettingRow {
    property alias lowToken: tgl_Off.token
    property alias highToken: tgl_On.token

    TabBar {
        implicitWidth: 236

        Tab { id: tgl_Off; token: "settings.off"; color: Look.steel; sound: "button.toggle" }
        Tab { id: tgl_On; token: "settings.on"; color: Theme.colors.teal; sound: "button.toggle" }
    }
}
