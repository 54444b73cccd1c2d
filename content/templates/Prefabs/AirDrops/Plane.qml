import Tovrik

Item {
    x: -width / 2
    y: -height / 2
    width: 260
    height: 200

    Behaviour { type: "PlayAudioOnEnable"; property string clipId: "airdrop.plane" }
    Behaviour { type: "AirDropCrateAnimation"; property real crateRotationOffset: 14; property real crateRotationSpeed: 2.6 }

    TapArea {
        id: btn_Plane
        anchors.fill: parent
        sound: ""

        Behaviour { type: "TutorialTarget"; property string targetId: "Air Drop Plane"; property string registerOn: "Created" }

        Item {
            id: crate
            x: 138 - width / 2
            y: 76
            width: 88
            height: 120
            transformOrigin: Item.Top

            Graphic { x: 42; width: 4; height: 56; color: Look.ink }
            Icon { id: img_Crate; y: 34; size: 88; source: "effects/airdrop-crate" }
            Icon { id: img_AdCrate; anchors.centerIn: img_Crate; size: 88; source: "effects/airdrop-crate-ad" }
        }
        Image {
            x: 10
            width: 240
            height: 120
            source: "effects/airdrop-plane"

            Behaviour { type: "ThemedImageSpriteSwap"; property string themeStyle: "airdrop-plane" }
            Behaviour { type: "AirDropPlaneView"; property real planeScaleSpeed: 3; property real planeScaleOffset: 0.04 }
        }
    }
}
