import Tovrik

// Oda Brekke and what she has to say.
Item {
    id: dialog
    property bool atTop: false
    property bool waiting: false
    // She has been kept waiting, and starts to fidget.
    property bool timeOut: false
    property string defaultPortrait: "portraits/guide"
    property alias nameLabel: txt_Name

    Behaviour { type: "QelDialogueWriter"; property Item targetText: txt_Line; property real writingSpeed: 70 }
    Behaviour { type: "SayDialog" }

    SequentialAnimation {
        running: dialog.waiting
        PropertyAction { target: dialog; property: "timeOut"; value: false }
        PauseAnimation { duration: 8000 }
        PropertyAction { target: dialog; property: "timeOut"; value: true }
    }

    component EdgeTint: RoundedBox {
        width: dialog.width
        height: 560
        radius: 0
        opacity: btn_Continue.visible ? 0.7 : 0
    }

    EdgeTint { id: bg_TintTop; visible: dialog.atTop; color: Look.ink; bottomColor: Qt.alpha(Look.ink, 0) }
    EdgeTint { id: bg_TintBottom; visible: !dialog.atTop; y: dialog.height - height; color: Qt.alpha(Look.ink, 0); bottomColor: Look.ink }

    Item {
        id: content
        x: (dialog.width - width) / 2
        y: dialog.atTop ? 230 : dialog.height - Look.bottomBar - height - 12
        width: 718
        height: 226

        NumberAnimation on scale { running: dialog.visible; from: 0.9; to: 1; duration: 220; easing.type: Easing.OutBack }

        Bubble { anchors.fill: parent }
        Tile {
            id: portraitFrame
            x: 16
            y: 16
            width: 184
            height: 188
            radius: 22
            color: Look.steel
        }
        Icon {
            id: img_Portrait
            anchors { horizontalCenter: portraitFrame.horizontalCenter; bottom: portraitFrame.bottom; bottomMargin: 2 }
            size: 212
            transformOrigin: Item.Bottom

            SequentialAnimation on rotation {
                running: dialog.timeOut && dialog.visible
                loops: Animation.Infinite
                alwaysRunToEnd: true
                NumberAnimation { to: -4; duration: 140 }
                NumberAnimation { to: 4; duration: 220 }
                NumberAnimation { to: 0; duration: 140 }
                PauseAnimation { duration: 1800 }
            }
        }
        Tile {
            x: 220
            y: -22
            width: 230
            height: 52
            radius: 16
            color: Theme.colors.amber

            HeadingText { id: txt_Name; anchors { fill: parent; margins: 6; bottomMargin: 9 } size: 28 }
        }
        KitText {
            id: txt_Line
            anchors { fill: parent; leftMargin: 224; rightMargin: 36; topMargin: 38; bottomMargin: 26 }
            font: "BodyBold"
            size: 31
            wrap: true
            color: Look.ink
            horizontalAlignment: Text.AlignLeft
        }
        Icon {
            id: img_Next
            x: parent.width - width - 14
            size: 52
            visible: dialog.waiting
            source: "ui/ui-tutorial-arrow"

            SequentialAnimation on y {
                running: img_Next.visible
                loops: Animation.Infinite
                NumberAnimation { from: 186; to: 176; duration: 400; easing.type: Easing.OutQuad }
                NumberAnimation { to: 186; duration: 400; easing.type: Easing.InQuad }
            }
        }
    }
    TapArea { id: btn_Continue; anchors.fill: parent; pressedScale: 1; sound: "dialogue.next" }
}
