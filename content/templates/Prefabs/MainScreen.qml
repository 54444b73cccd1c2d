import Tovrik
import "Boosts"
import "Debug"
import "Events"
import "Main"
import "Progression"
import "Tutorials"

// The game's own screen; docs/main-screen.md says what goes where. A taller canvas gives a third of its extra
// height to the harbour and the rest to the generators.
Item {
    id: mainScreen
    readonly property real skyline: 572 + Math.max(0, height - 1334) / 3

    anchors.fill: parent

    Item {
        id: mainCanvas
        property string tag: "MainCanvas"
        anchors { fill: parent; bottomMargin: Look.bottomBar }

        Harbour { id: harbour; width: parent.width; height: mainScreen.skyline + 56 }

        // What is left of the harbour between the header and the lowered panel.
        Item {
            id: quay
            y: header.y + header.height
            width: parent.width
            height: mainScreen.skyline - y

            // On the right, clear of the toasts, which come in from the left over the top of the quay.
            Row {
                id: slot_Radio
                anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
                spacing: 8
                layoutDirection: Qt.RightToLeft

                PropagandaButton { id: btn_Radio }
            }
            // Over the toasts, which come in under it.
            HacksButton {
                id: btn_Hacks
                property int sortingOrder: 4
                anchors { left: parent.left; top: parent.top; margins: 12 }
            }
            Row {
                id: slot_Offers
                anchors { right: slot_Radio.left; bottom: parent.bottom; margins: 12; rightMargin: 8 }
                spacing: 8
                layoutDirection: Qt.RightToLeft
            }
        }

        CareerHeader { id: header; y: topBar.height; width: parent.width }

        IndustryPanel {
            id: industryPanel
            anchors { fill: parent; bottomMargin: lteTimer.visible ? lteTimer.height : 0 }
            raisedTop: quay.y
            loweredTop: mainScreen.skyline
        }

        LteTimer { id: lteTimer; y: parent.height - height; width: parent.width }

        TopBar { id: topBar; width: parent.width }
    }

    // Outside the main canvas, so that a drop which starts under a window finds its strip. Over the toasts, so
    // that one which comes meanwhile leaves the plane to be tapped, and under the windows.
    Item {
        property int sortingOrder: 4
        y: quay.y
        width: parent.width
        height: quay.height

        Item { id: slot_AirDropLane; property string tag: "AirDropLocation"; width: parent.width }
    }

    BottomBar {
        id: bottomBar
        property int sortingOrder: 10
        y: parent.height - height
        width: parent.width
    }

    // Below the missions, which a toast may have just made ready to claim.
    Toasts { y: quay.y + 8 }

    // Above the windows and below the modals: hints.
    Item {
        id: layer_Overlay
        property int sortingOrder: 12
        anchors.fill: parent
    }

    // Components without a look, which live as long as the screen.
    Item {
        id: controllers
        anchors.fill: parent

        CheatKeys {}
    }

    FTUEController { anchors.fill: parent }
}
