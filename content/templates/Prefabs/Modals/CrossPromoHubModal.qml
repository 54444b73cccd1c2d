import Tovrik

ModalFrame {
    token: "settings.moregames"

    Behaviour { type: "CrossPromoHubModal"; property string itemTemplate: "Prefabs/Social/CrossPromoTitle" }

    TapArea {
        id: go_ButtonUrl
        visible: false
        implicitHeight: 390
        Layout.fillWidth: true

        Behaviour { type: "ButtonUrl" }
        Icon { id: img_YoutubeVideoThumbnail; width: parent.width; height: 340 }
        KitText { id: txt_YoutubeTitle; y: 346; width: parent.width; height: 44 }
    }
    ColumnLayout { id: go_Titles; spacing: Look.gap; Layout.fillWidth: true }
    BodyText { id: txt_NoStore; token: "crosspromo.nostore"; size: 24; color: Look.muted }
}
