import Tovrik

// Under the windows, so that one which opens meanwhile is not covered, and under a plane in flight. It ends
// short of the buttons at the right of the quay, so that it covers none.
Item {
    property int sortingOrder: 3

    implicitWidth: 584
    implicitHeight: 124

    Behaviour {
        type: "ToastPresenter"
        property real toastMoveTime: 0.3
        property real toastShowTime: 2
        property string missionToastAudioClip: "toast.mission"
        property string generatorToastAudioClip: "toast.generator"
    }

    // Its left end stays beyond the edge of the screen.
    Panel {
        id: toast
        visible: false
        anchors { left: parent.left; leftMargin: -40 }
        width: parent.width + 40
        height: parent.height
        color: Look.inset

        RoundedBox {
            id: img_ToastTab
            width: 164
            height: parent.height
            shade: 0.15
            outlineColor: Look.ink
            outlineWidth: Look.outline
            highlight: 4
            lip: 8

            Icon { id: img_ToastIcon; size: 96; x: 53; y: 11 }
        }
        Item {
            anchors { fill: parent; leftMargin: 182; rightMargin: 20; topMargin: 12; bottomMargin: 14 }

            HeadingText {
                id: txt_ToastTitle
                width: parent.width
                height: 42
                size: 32
                horizontalAlignment: Text.AlignLeft
            }
            BodyText {
                id: txt_ToastDescription
                anchors { fill: parent; topMargin: 40 }
                size: 26
                lineHeight: 1.05
                horizontalAlignment: Text.AlignLeft
            }
        }
        TapArea { id: btn_ForceClose; anchors.fill: parent; sound: "whoosh" }
    }
}
