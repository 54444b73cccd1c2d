import Tovrik

// A full-screen window with its `Window` component, a title and a close button. Its children lie in the room
// below the header.
Item {
    id: windowFrame
    default property alias body: windowBody.data
    // Items in the header, between the title and the close button.
    property alias header: windowHeaderItems.data
    property alias title: txt_Header.text
    property alias token: txt_Header.token
    property alias icon: img_HeaderIcon.source
    property color accent: Look.raised
    // `Look.bottomBar` leaves the main screen's bottom bar in reach.
    property real bottomInset: 0

    property int sortingOrder: 5
    property string windowName
    property bool hideBackground: true
    property list<Item> closeBtns: [btn_Close]
    property string enterFromTransition: "Up"
    property string exitToTransition: "Up"
    property string enterFromAndReplaceTransition: "Right"
    property string exitToAndReplaceTransition: "Left"

    Behaviour { type: "Window" }
    Behaviour { type: "PlayAudioOnEnable"; property string clipId: "window.open" }
    Behaviour { type: "PlayAudioOnWindowClose"; property string clipId: "window.close" }

    Graphic {
        id: tintImage
        property bool blocksInput: true
        anchors { fill: parent; bottomMargin: windowFrame.bottomInset }
        color: Look.tint
    }
    Item {
        id: content
        property bool blocksInput: true
        anchors { fill: parent; bottomMargin: windowFrame.bottomInset }

        RoundedBox {
            anchors { fill: parent; margins: -1 }
            color: Qt.tint(Theme.colors.night, Qt.alpha(Look.panel, 0.75))
            bottomColor: Qt.tint(Theme.colors.night, Qt.alpha(Look.panel, 0.3))
        }
        Item {
            id: windowBody
            anchors { fill: parent; topMargin: 128 }

            ContentSlot { owner: windowFrame }
        }
        Panel {
            id: img_Banner
            x: -12
            y: -12
            width: parent.width + 24
            height: 140
            radius: 0
            color: windowFrame.accent
        }
        RowLayout {
            x: Look.margin
            width: parent.width - 2 * Look.margin
            height: 118
            spacing: Look.gap

            Icon { id: img_HeaderIcon; size: 80; visible: source !== "" }
            TitleText { id: txt_Header; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            RowLayout { id: windowHeaderItems; spacing: 8; Layout.fillWidth: false }
            CloseCross { id: btn_Close; sound: "" }
        }
    }
}
