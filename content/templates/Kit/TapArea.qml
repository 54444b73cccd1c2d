import Tovrik

// A button without a look of its own, for cards and rows. Its children dip under the finger.
Button {
    property string sound: "button.click"
    property real pressedScale: 0.96

    scale: pressed ? pressedScale : 1
    Behavior on scale { NumberAnimation { duration: 60 } }

    Behaviour { type: "QelButton"; property bool scaleWhenPressed: false }
    Behaviour { type: "PlayAudioOnButtonClick"; property string clipId: sound }
}
