import Tovrik

// A dialog with a title and a close button. Its children form a column, and it is as high as they are; one
// that would not fit the screen is drawn smaller.
ModalRoot {
    id: modalFrame
    default property alias body: modalBody.data
    // Items placed freely over the panel, and behind it.
    property alias overlay: modalOverlay.data
    property alias underlay: modalUnderlay.data
    property alias title: txt_Header.text
    property alias token: txt_Header.token
    // A title shrinks onto one line before it wraps, which Japanese would do after any character, even in a name.
    property alias shrinkTitleBeforeWrapping: txt_Header.shrinkBeforeWrapping
    property alias spacing: modalBody.spacing
    property bool closable: true
    property color accent: Look.steel
    property real panelWidth: 670
    property real padding: 32

    Behaviour { type: "PlayAudioOnEnable"; property string clipId: "window.open" }

    Item {
        id: go_Panel
        anchors.centerIn: parent
        width: modalFrame.panelWidth
        height: modalBody.y + modalBody.implicitHeight + modalFrame.padding + 10
        scale: Math.min(1, (modalFrame.height - 72) / height)

        Item { id: modalUnderlay; anchors.fill: parent }
        Panel {
            anchors.fill: parent
            color: Qt.darker(modalFrame.accent, 1.2)
            radius: 36
            outlineWidth: 5
            lip: 12
            shadowOffset: Qt.point(0, 14)
            shadowBlur: 24

            RoundedBox {
                anchors { fill: parent; margins: 12; bottomMargin: 20 }
                color: Look.panel
                radius: 24
                shade: 0.1
                outlineColor: Qt.alpha(Look.ink, 0.6)
                outlineWidth: 2
            }
        }
        Panel {
            id: img_Banner
            x: -8
            width: parent.width + 16
            height: 112
            radius: 30
            color: modalFrame.accent
            outlineWidth: 5
            shade: 0.18

            Behaviour { type: "QelTriColorBox" }
        }
        Image { x: -16; y: -24; width: 240; height: 72; source: "kit/snow-drift"; color: Look.bright }
        Image { x: parent.width - 210; y: -17; width: 150; height: 50; source: "kit/snow-patch"; color: Look.bright }
        TitleText {
            id: txt_Header
            anchors { fill: img_Banner; leftMargin: 84; rightMargin: 84; topMargin: 18; bottomMargin: 12 }
            size: 46
            minSize: 26
            wrap: true
            shrinkBeforeWrapping: true
            lineHeight: 1.05
        }
        ColumnLayout {
            id: modalBody
            x: modalFrame.padding
            y: img_Banner.height + 28
            width: parent.width - 2 * modalFrame.padding
            spacing: Look.margin

            ContentSlot { owner: modalFrame }
        }
        Item { id: modalOverlay; anchors.fill: parent }
        CloseCross {
            id: btn_Close
            x: Math.min(parent.width - 62, (parent.width + modalFrame.width) / 2 - width - 8)
            y: -24
            visible: modalFrame.closable
        }
    }
}
