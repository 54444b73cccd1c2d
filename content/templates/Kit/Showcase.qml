import Tovrik

// A prize in its glow.
Item {
    id: showcase
    property alias picture: img_Picture.source
    property real size: 200
    property color color: Theme.colors.amber

    implicitWidth: size * 1.2
    implicitHeight: size * 1.2
    Layout.alignment: Qt.AlignCenter

    Rays { anchors.centerIn: parent; width: showcase.size * 1.7; color: Qt.alpha(showcase.color, 0.5) }
    Icon { anchors.centerIn: parent; size: showcase.size * 1.4; source: "effects/fx-glow"; color: Qt.alpha(showcase.color, 0.5) }
    Icon { id: img_Picture; anchors.centerIn: parent; size: showcase.size }
}
