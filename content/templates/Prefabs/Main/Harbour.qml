import Tovrik

// The picture stands on the bottom edge, and the night fills what is left above it.
Item {
    id: harbour
    property bool animated: true
    property bool layered: true

    Behaviour { type: "HarbourView" }

    Graphic { width: parent.width; height: Math.max(0, picture.y + 1); color: Theme.colors.night }
    Item {
        id: picture
        readonly property real unit: width / 1200

        x: (harbour.width - width) / 2 - Math.min(40, (width - harbour.width) / 2)
        y: harbour.height - height
        width: Math.max(harbour.width, (harbour.height - 250) * 2.5)
        height: width * 0.4

        Image { id: img_Sky; anchors.fill: parent }
        Item {
            anchors.fill: parent
            visible: harbour.layered

            Image {
                width: parent.width
                height: parent.height
                source: "scenes/harbour-aurora"
                // Its slow breathing is drawn a few times a second, as is all that only sets the mood.
                property bool ambient: true

                SequentialAnimation on opacity {
                    running: harbour.animated
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.55; duration: 5200; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 3800; easing.type: Easing.InOutSine }
                }
            }
            Image { anchors.fill: parent; source: "scenes/harbour-town" }
            Image { id: img_Lights; anchors.fill: parent }
            Icon {
                x: 890 * picture.unit - width / 2
                y: 214 * picture.unit - height / 2
                size: 190 * picture.unit
                source: "effects/fx-glow"
                color: Theme.colors.amber
                opacity: 0
                property bool ambient: true

                SequentialAnimation on opacity {
                    running: harbour.animated
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.8; duration: 700; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0; duration: 1400; easing.type: Easing.InOutSine }
                    PauseAnimation { duration: 2400 }
                }
            }
        }
        RoundedBox {
            x: -2
            y: -2
            width: parent.width + 4
            height: 70
            color: Theme.colors.night
            bottomColor: Qt.alpha(Theme.colors.night, 0)
        }
    }
    Particles {
        id: snow
        property bool ambient: true
        y: 80
        width: parent.width + 80
        height: parent.height - 180
        visible: harbour.animated && harbour.layered
        source: "effects/fx-glow"
        color: Look.bright
        autoPlay: true
        looping: true
        prewarm: true
        rate: 9
        life: 5
        speed: 30
        direction: 250
        spread: 24
        gravity: 0
        size: 13
        variation: 0.5
        fadeIn: 0.2
        fadeOut: 0.3
    }
}
