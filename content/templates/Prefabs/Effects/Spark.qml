import Tovrik

Image {
    visible: false
    anchors.centerIn: parent
    width: 130
    height: 130
    source: "effects/sheet-blast"
    color: Theme.colors.snow

    Behaviour { type: "SpriteAnimatorCallbackView"; property int sheetSize: 4; property real totalTime: 0.2 }
}
