import Tovrik

Item {
    anchors.centerIn: parent
    width: 300
    height: 300

    Behaviour { type: "BundleItemSimpleView" }
    Rays { anchors.centerIn: parent; width: 400; color: Qt.alpha(Look.bright, 0.6) }
    Icon { id: img_Icon; anchors.centerIn: parent; size: 300 }
    Tag { id: quantity; x: parent.width - 100; y: parent.height - 70; scale: 1.6; color: Theme.colors.red }
}
