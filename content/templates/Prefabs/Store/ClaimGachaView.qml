import Tovrik

ModalFrame {
    component Content: Tile {
        property alias icon: img_Icon.source
        property alias token: txt_Caption.token

        implicitWidth: 190
        implicitHeight: 184
        Layout.fillWidth: true

        Icon { id: img_Icon; x: (parent.width - width) / 2; y: 14; size: 80 }
        NumberText { id: txt_Amount; x: 10; y: 96; width: parent.width - 20; height: 44; size: 34; minSize: 16 }
        CaptionText { id: txt_Caption; x: 10; y: 138; width: parent.width - 20; height: 30; color: Look.text }
    }

    spacing: Look.gap

    Behaviour { type: "ClaimGachaView" }

    BodyText { id: txt_SubHeader }
    Showcase { id: go_Capsule; size: 240 }
    RowLayout {
        spacing: Look.gap

        Content { id: go_Trophies; icon: "icons/trophy"; token: "gacha.contents.trophies" }
        Content { id: go_Science; token: "gacha.contents.science" }
        Content { id: go_Cards; icon: "icons/cards"; token: "gacha.contents.cards" }
    }
    GachaCardRewards { id: gachaCardRewardsView }
    HeadingText { id: txt_TimeRemaining; size: 30; tabular: true; color: Theme.colors.amber; Layout.fillWidth: true }
    ButtonRow {
        CurrencyPill { id: go_Price; implicitWidth: 220; implicitHeight: 76 }
        ConfirmButton { id: btn_Confirm; implicitWidth: 320 }
    }
}
