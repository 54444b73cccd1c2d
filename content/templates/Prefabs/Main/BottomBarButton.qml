import Tovrik

// Opens the template `window`, and stands out of the bar while the window named `windowName` is open.
// Children, such as a badge, rise with it.
Button {
    id: control
    default property alias body: face.data
    property alias icon: img_Icon.source
    property alias token: txt_Label.token
    readonly property alias label: txt_Label
    property string window
    property string windowName
    property string tutorialId

    implicitWidth: 140
    implicitHeight: Look.bottomBar
    Layout.fillWidth: true

    Behaviour { type: "QelButton"; property bool scaleWhenPressed: false }
    Behaviour { type: "PlayAudioOnButtonClick"; property string clipId: "button.menu" }
    Behaviour {
        type: "NavButton"
        property string templateReference: control.window
        property bool closeOnSecondClick: true
        property bool useReplaceTransition: true
    }
    Behaviour {
        type: "MoveOnWindowOpenedView"
        property string reactToWindowName: control.windowName
        property string baseTheme: "Container [Root]"
        property real amountToMove: 18
    }
    Behaviour { type: "TutorialTarget"; property string targetId: control.tutorialId; property string registerOn: "Created" }

    Item {
        anchors.fill: parent

        Item {
            id: face
            y: control.pressed ? 5 : 0
            width: parent.width
            height: parent.height

            ContentSlot { owner: control }
            Tile {
                id: img_ButtonBackground
                anchors { fill: parent; topMargin: 12; bottomMargin: -40 }
                radius: 24

                Behaviour { type: "QelTriColorBox" }
            }
            Image {
                id: go_labelWhenActive
                anchors { fill: img_Icon; margins: -26 }
                visible: false
                source: "effects/fx-glow"
                color: Qt.alpha(Theme.colors.amber, 0.7)
            }
            Icon { id: img_Icon; x: (parent.width - width) / 2; y: 20; size: 72 }
            HeadingText { id: txt_Label; x: 8; y: 92; width: parent.width - 16; height: 34; size: 24 }
        }
    }
}
