import Tovrik

Image {
    visible: false
    anchors.centerIn: parent
    width: 170
    height: 170
    source: "effects/sheet-explosion"
    color: Theme.colors.snow

    Behaviour { type: "SpriteAnimatorCallbackView"; property int sheetSize: 4; property real totalTime: 0.25 }
}
