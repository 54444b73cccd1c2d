import Tovrik

QelToggle {
    id: control
    property alias text: txt_Label.text
    property alias token: txt_Label.token

    implicitWidth: Math.max(Look.touch, 76 + txt_Label.implicitWidth)

    Inset {
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        radius: 16
        outlineColor: Look.ink
        outlineWidth: Look.outline

        Icon {
            anchors.centerIn: parent
            source: "ui/ui-check-green"
            scale: control.isOn ? 1 : 0
            Behavior on scale { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
        }
    }
    KitText {
        id: txt_Label
        anchors { fill: parent; leftMargin: 76 }
        horizontalAlignment: Text.AlignLeft
    }
}
