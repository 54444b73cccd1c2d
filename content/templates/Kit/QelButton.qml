import Tovrik

// The base of the button family: an icon and a caption on a face that sinks. Children sink with it.
Button {
    id: button
    default property alias body: buttonFace.data
    property alias text: txt_Label.text
    property alias token: txt_Label.token
    property alias textSize: txt_Label.size
    property alias textColor: txt_Label.color
    property alias icon: img_Icon.source
    property alias iconSize: img_Icon.size
    property alias radius: img_Face.radius
    property color color: Theme.colors.amber
    property real depth: 10
    property real padding: 28
    property string sound: "button.click"
    property real sunk: pressed ? depth * 0.6 : 0
    // Counted up by a tap while the button may not be pressed: it buzzes and shakes its head.
    property int deniedTaps: 0
    property real shake: 0

    implicitWidth: Math.max(240, buttonRow.implicitWidth + 2 * padding)
    implicitHeight: 96
    targetGraphic: img_Face
    Layout.alignment: Qt.AlignCenter
    Behavior on sunk { NumberAnimation { duration: 50 } }

    Behaviour { type: "QelButton"; property list<Item> textList: [txt_Label] }
    Behaviour { type: "PlayAudioOnButtonClick"; property string clipId: button.sound }
    Behaviour { type: "PlayAudioOnDeniedClick"; property string clipId: "button.denied" }

    onDeniedTapsChanged: deniedShake.restart()

    SequentialAnimation {
        id: deniedShake
        NumberAnimation { target: button; property: "shake"; to: -10; duration: 40; easing.type: Easing.OutQuad }
        NumberAnimation { target: button; property: "shake"; to: 8; duration: 70; easing.type: Easing.InOutQuad }
        NumberAnimation { target: button; property: "shake"; to: -4; duration: 60; easing.type: Easing.InOutQuad }
        NumberAnimation { target: button; property: "shake"; to: 0; duration: 50; easing.type: Easing.InQuad }
    }

    RoundedBox {
        id: img_Face
        anchors { fill: parent; topMargin: button.sunk }
        transform: Translate { x: button.shake }
        color: button.disabled ? Look.disabled : button.color
        radius: Look.radius
        shade: 0.1
        outlineColor: Look.ink
        outlineWidth: Look.outline
        highlight: 4
        lip: button.depth - button.sunk
        shadowColor: Look.shadow
        shadowOffset: Qt.point(0, 5 - button.sunk / 2)
        shadowBlur: 3

        Behaviour { type: "QelTriColorBox" }

        Item {
            id: buttonFace
            width: parent.width
            height: button.height - button.depth

            ContentSlot { owner: button }
            RoundedBox {
                anchors { fill: parent; margins: 10; topMargin: 11; bottomMargin: parent.height * 0.48 }
                radius: Math.max(img_Face.radius - 10, 4)
                color: Qt.alpha(Look.bright, button.disabled ? 0.06 : 0.2)
                bottomColor: Qt.alpha(Look.bright, 0.03)
            }
            RowLayout {
                id: buttonRow
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - Math.min(button.padding, 16) * 2)
                spacing: 10
                opacity: button.disabled ? 0.75 : 1

                Icon { id: img_Icon; size: 52; visible: source !== "" }
                HeadingText { id: txt_Label; size: 36; visible: text !== ""; Layout.fillWidth: true }
            }
        }
    }
}
