import Tovrik
import "../Events"
import "../Badges"
import "../Operations"

Item {
    implicitHeight: Look.bottomBar

    Panel { anchors { fill: parent; margins: -12; topMargin: 0 } radius: 0; color: Theme.colors.night }
    RowLayout {
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        spacing: 6

        BottomBarButton {
            id: btn_Store
            icon: "ui/ui-store"
            token: "bottombar.store"
            windowName: "Store"
            tutorialId: "Store Button"

            Behaviour {
                type: "StoreGachaNavButton"
                property string templateReference: "Prefabs/Store/Store"
                property bool closeOnSecondClick: true
            }
            Behaviour { type: "BottomBarStoreView"; property string specialStyle: "Container [Time Hack]" }
            Tag { id: timeRemainingContainer; x: 6; y: 90; width: parent.width - 12; height: 38; color: Theme.colors.night }

            FlagLock {
                id: lock_Store
                flag: "FTUE_StoreOpened"
                anchors { topMargin: 12; bottomMargin: -40 }
                radius: 24
                z: 1

                LockedTip { token: "tooltip.storelocked" }
            }
            // Nothing in a store that the tutorials have not opened yet is news.
            StoreBadge { x: 2; y: 36 - height; opacity: lock_Store.visible ? 0 : 1 }
        }
        BottomBarButton {
            id: btn_Researchers
            icon: "ui/ui-cards"
            token: "bottombar.researchers"
            window: "Prefabs/Windows/Researchers Gallery"
            windowName: "Medal Gallery"
            tutorialId: "Researchers Button"

            Item {
                anchors.fill: parent

                // A new card's gain floats over the lower half of the icon, clear of the button's name.
                Behaviour {
                    type: "ParticleCanvasTarget"
                    property string targetId: "BottomBarResearchers"
                    property string animationPackage: "Resource"
                    property string textTemplate: "Prefabs/Effects/GainText"
                    property Item textArea: area_Gain
                    property real textSize: 24
                }
                Item { id: area_Gain; x: 8; y: 56; width: parent.width - 16; height: 34 }
            }
            ResearcherBadge { x: parent.width - width; y: 0 }
        }
        BottomBarButton {
            id: btn_Trades
            icon: "ui/ui-trades"
            token: "bottombar.trades"
            window: "Prefabs/Windows/TradeGallery"
            windowName: "TradeModal"
            tutorialId: "Trades Button"

            TradeBadge { x: parent.width - width; y: 0 }
        }
        BottomBarSpecOpsButton { id: btn_SpecOps }
        BottomBarLteButton { id: btn_Event }
    }
    FlagLock { id: lock_Bar; flag: "FTUE_ShowBottomBar"; showsLock: false; anchors.topMargin: 4 }
}
