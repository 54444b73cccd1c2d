import Tovrik
import "../Researchers"

WindowFrame {
    token: "researchers gallery.title"
    icon: "ui/ui-cards"
    windowName: "Medal Gallery"
    bottomInset: Look.bottomBar
    header: CurrencyPill { id: pill_Science; icon: "icons/science" }

    Behaviour {
        type: "ResearcherGalleryView"
        property Component tallRow: GalleryRow { height: 470 }
        property Component shortRow: GalleryRow {}
        property Component sectionHeader: Item {
            width: 700
            height: 68

            Behaviour { type: "ListHeader"; property Item lbl_Title: title.children[1] }
            SectionHeader { id: title; anchors { fill: parent; topMargin: 12 } }
        }
    }

    RowLayout {
        id: toolbar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Look.margin; topMargin: 14 }
        spacing: Look.gap

        CurrencyPill { id: pill_Collected; icon: "icons/cards" }
        CaptionText { token: "researchers gallery.sortby"; size: 28; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
        SecondaryButton { id: btn_Sort; icon: "ui/ui-refresh"; iconSize: 40; textSize: 32; implicitHeight: Look.touch; Layout.preferredWidth: 260 }
    }
    Inset {
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom; bottom: parent.bottom; topMargin: 14 }
        radius: 0

        VirtualList { id: list_Cards; anchors { fill: parent; topMargin: 5 } spacing: 4; paddingTop: 4; paddingBottom: 40 }
        ScrollBar { view: list_Cards; anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: Look.gap; rightMargin: 4 } }
        Graphic { id: go_LoadingCover; anchors.fill: list_Cards; color: Look.inset }
    }
}
