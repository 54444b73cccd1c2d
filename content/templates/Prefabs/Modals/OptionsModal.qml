import Tovrik
import "../Badges"
import "../Settings"

ModalFrame {
    id: options
    token: "options.title"
    panelWidth: 710
    padding: 26
    spacing: 12

    Behaviour {
        type: "OptionsModal"
        property Component newsList: NewsList {}
        property Component copiedLabel: HeadingText { anchors.fill: parent; enabled: false; size: 28; color: Look.bright; token: "loading.id.copied" }
    }

    TabBar {
        id: go_TabContainer

        Tab { id: tgl_Settings; token: "options.tab.settings"; icon: "ui/ui-gear"; isOn: true }
        Tab { id: tgl_News; token: "options.tab.news"; icon: "ui/ui-news" }
        Tab {
            id: tgl_Connect
            token: "options.tab.connect"
            icon: "ui/ui-friends"

            ConnectBadge { anchors { right: parent.right; top: parent.top; topMargin: -20 } }
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.min(options.height - (go_TabContainer.visible ? 470 : 356), 1100)

        SettingsPanel { id: cnvs_Settings; anchors.fill: parent }
        Item { id: cnvs_News; anchors.fill: parent }
        ConnectPanel { id: cnvs_Connect; anchors.fill: parent }
    }
    RowLayout {
        spacing: 8
        Layout.topMargin: -12
        Layout.bottomMargin: -22
        Layout.leftMargin: 12
        Layout.rightMargin: 12

        Icon { size: 36; source: "ui/ui-copy" }
        CaptionText {
            id: txt_PlayFabId
            token: "options.playerid"
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            Layout.preferredHeight: Look.touch
        }
        CaptionText { id: txt_GameVersion; size: 20 }
    }
}
