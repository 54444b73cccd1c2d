import Tovrik

Item {
    width: 720
    height: 414

    Behaviour { type: "GalleryCardSlotRowView"; property list<Item> cardSlots: [slot_Left, slot_Middle, slot_Right] }

    Item { id: slot_Left; width: 240; height: parent.height }
    Item { id: slot_Middle; x: 240; width: 240; height: parent.height }
    Item { id: slot_Right; x: 480; width: 240; height: parent.height }
}
