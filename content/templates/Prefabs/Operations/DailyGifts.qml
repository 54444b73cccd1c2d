import Tovrik

ColumnLayout {
    spacing: 8
    Layout.fillWidth: true

    Behaviour { type: "DailyGiftsView"; property list<Item> cards: [gift_First, gift_Second, gift_Third] }

    SectionHeader { token: "dailygifts.header" }
    RowLayout {
        spacing: 10

        GiftCard { id: gift_First }
        GiftCard { id: gift_Second }
        GiftCard { id: gift_Third }
    }
    CaptionText { id: txt_NextGifts; Layout.fillWidth: true }
}
