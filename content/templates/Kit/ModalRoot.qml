import Tovrik

// A modal without a frame: it fills the screen, stops the pointer, and pops its children in and out.
Item {
    id: modalRoot
    default property alias stage: modalStage.data
    property bool blocksInput: true

    ParallelAnimation {
        objectName: "Intro"
        NumberAnimation { target: modalStage; property: "scale"; from: 0.8; to: 1; duration: 240; easing.type: Easing.OutBack }
        NumberAnimation { target: modalStage; property: "opacity"; from: 0; to: 1; duration: 100 }
    }
    ParallelAnimation {
        objectName: "Outro"
        NumberAnimation { target: modalStage; property: "scale"; to: 0.85; duration: 140; easing.type: Easing.InQuad }
        NumberAnimation { target: modalStage; property: "opacity"; to: 0; duration: 140; easing.type: Easing.InQuad }
    }

    Item {
        id: modalStage
        anchors.fill: parent

        ContentSlot { owner: modalRoot }
    }
}
