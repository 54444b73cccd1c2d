import Tovrik
import "../Badges"

Item {
    Behaviour { type: "SettingsView" }

    ListFrame {
        id: list_Settings
        anchors.fill: parent
        spacing: 10

        GridLayout {
            id: go_Services
            columns: 2
            columnSpacing: 10
            rowSpacing: 10

            ServiceButton { id: btn_LanguageSelect; token: "settings.language"; icon: "ui/ui-language" }
            ServiceButton { id: btn_MoreGames; token: "settings.moregames"; icon: "ui/ui-games" }
            ServiceButton {
                id: btn_Help
                token: "support.faq.title"
                icon: "ui/ui-question"

                Behaviour { type: "HelpshiftClickHandler"; property string clickAction: "ShowFaq" }
            }
            ServiceButton {
                id: btn_Support
                token: "support.contact"
                icon: "ui/ui-chat"

                Behaviour { type: "HelpshiftClickHandler"; property string clickAction: "ShowConversation" }
                SupportBadge { anchors { right: parent.right; top: parent.top; margins: -10 } }
            }
            ServiceButton {
                id: btn_Achievements
                token: "achievements.title"
                icon: "icons/trophy"
                Layout.columnSpan: 2

                Behaviour { type: "ShowAchievementView" }
            }
        }
        SettingRow {
            icon: sld_MusicVolume.value > 0 ? "ui/ui-music" : "ui/ui-mute"
            token: "settings.music"
            implicitHeight: 100

            SliderBar { id: sld_MusicVolume; implicitWidth: 340; Layout.rightMargin: 8 }
        }
        SettingRow {
            icon: sld_SfxVolume.value > 0 ? "ui/ui-sound" : "ui/ui-mute"
            token: "settings.sfx"
            implicitHeight: 100

            SliderBar { id: sld_SfxVolume; implicitWidth: 340; Layout.rightMargin: 8 }
        }
        SwitchRow { id: row_Notifications; icon: "ui/ui-bell"; token: "settings.notifications"; hint: "settings.notifications.hint" }
        SwitchRow {
            id: row_Quality
            icon: "ui/ui-star"
            token: "settings.quality"
            hint: "settings.quality.hint"
            lowToken: "settings.quality.low"
            highToken: "settings.quality.high"
        }
        SwitchRow { id: row_BatterySaver; icon: "ui/ui-battery"; token: "settings.batterysaver"; hint: "settings.batterysaver.hint" }
        SwitchRow { id: row_PhoneVibrate; icon: "ui/ui-vibration"; token: "settings.vibrate"; hint: "settings.vibrate.hint" }
        SwitchRow { id: row_BuyOnePercent; icon: "ui/ui-tag"; token: "settings.buyonepercent"; hint: "settings.buyonepercent.hint" }
        LinkAccountRow {}
    }
    Inset {
        id: go_LanguageSelect
        anchors.fill: parent
        visible: false

        Item { anchors.fill: parent; property bool blocksInput: true }
        ColumnLayout {
            anchors { fill: parent; margins: Look.margin }
            spacing: Look.margin

            SectionHeader { token: "settings.language" }
            LanguageList { Layout.fillHeight: false }
            Item { Layout.fillHeight: true }
            SecondaryButton { id: btn_CloseLanguageSelect; token: "settings.back"; icon: "ui/ui-back" }
        }
    }
}
