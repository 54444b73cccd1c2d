import Tovrik

PointingArrow {
    property string tag: "Arrow"
    property int sortingOrder: 18
    enabled: false
}
