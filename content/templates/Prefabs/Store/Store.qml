import Tovrik

WindowFrame {
    windowName: "Store"
    token: "store.title"
    bottomInset: Look.bottomBar
    header: [
        StorePurse { id: pill_Science; section: "Science"; particleTarget: "TopBarScience" },
        StorePurse { id: pill_Gold; section: "Gold"; particleTarget: "TopBarGold" }
    ]

    Behaviour { type: "StoreView" }
    Behaviour { type: "SpecialOfferActionTracker" }

    Item {
        id: inputReceiver
        anchors.fill: parent

        PassCallout { id: go_SupremePassCallout; visible: false; width: parent.width }
        ScrollView {
            id: scroll
            anchors { fill: parent; topMargin: go_SupremePassCallout.visible ? go_SupremePassCallout.height : 0 }

            ColumnLayout {
                id: headerGroup
                width: scroll.width
                spacing: 0

                Behaviour {
                    type: "ListHeaderGroup"
                    property string overlay: "Prefabs/Store/StoreHeader"
                    property var overlayProperties: ["icon"]
                }

                StoreSection {
                    id: section_Bundles
                    headerId: "Featured"
                    token: "store.section.featured"
                    icon: "ui/ui-tag"
                    columns: 1
                    itemTemplate: "Prefabs/Store/DynamicBundleView"

                    Behaviour { type: "BundlesSectionView" }
                }
                StoreSection {
                    id: section_Capsules
                    headerId: "Capsules"
                    token: "store.section.capsules"
                    icon: "icons/ga-gold-small"
                    itemTemplate: "Prefabs/Store/CapsuleCard"

                    Behaviour { type: "GachaSectionView" }
                    StoreFreeGachaView {}
                }
                StoreSection {
                    id: section_Deals
                    headerId: "DailyDeals"
                    token: "dailydeals.header"
                    icon: "icons/cards"
                    itemTemplate: "Prefabs/Store/DealStoreItemView"

                    Behaviour { type: "DailyDealsSectionView" }
                    RowLayout {
                        spacing: 10

                        Icon { size: 40; source: "ui/ui-clock" }
                        NumberText { id: txt_Timer; size: 28 }
                    }
                }
                StoreSection {
                    id: section_TimeHacks
                    headerId: "TimeHacks"
                    token: "store.section.timehacks"
                    icon: "icons/timehack_1"
                    columns: 1
                    itemTemplate: "Prefabs/Store/StoreTimeHackView"

                    Behaviour { type: "TimeHacksSectionView" }
                    TimeHackRow {
                        id: tutorialTimeHack
                        tutorialId: "Free Time Warp Button"
                        color: Qt.tint(Look.raised, Qt.alpha(Theme.colors.amber, 0.35))

                        Behaviour { type: "PlatformStoreFTUETimeHackView" }
                    }
                }
                StoreSection {
                    id: section_Science
                    headerId: "Science"
                    token: "store.section.science"
                    icon: "icons/science"
                    itemTemplate: "Prefabs/Store/CurrencyCard"

                    Behaviour { type: "ScienceSectionView" }
                    BodyText { id: sectionText; token: "store.section.science.event"; size: 26; color: Look.muted }
                }
                StoreSection {
                    id: section_Gold
                    headerId: "Gold"
                    token: "store.section.gold"
                    icon: "icons/gold"
                    itemTemplate: "Prefabs/Store/CurrencyCard"

                    Behaviour { type: "GoldSectionView" }
                }
                // Room for the last section to rise to the top, so that at the end of the list its header
                // is pinned there, rather than the one before it over a section that is out of sight.
                Item {
                    visible: section_Gold.visible
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(0, scroll.height - section_Gold.height)
                }
            }
        }
        Item {
            id: freeCapsuleSectionAnchorView
            anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 36 }
            width: 220
            height: Look.touch

            Behaviour { type: "SectionAnchorView" }
            PrimaryButton { id: btn_Anchor; x: 12; width: parent.width; height: parent.height; iconSize: 64 }
        }
    }
    Item {
        id: go_InputBlocker
        property bool blocksInput: true
        property int sortingOrder: 15
        anchors { fill: parent; topMargin: -128; bottomMargin: -Look.bottomBar }
    }
}
