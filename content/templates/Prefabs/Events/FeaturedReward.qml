import Tovrik

Tile {
    implicitWidth: 200
    implicitHeight: 214
    Layout.fillWidth: true

    Behaviour { type: "SimpleRewardView" }

    Icon { anchors.centerIn: img_Icon; size: 170; source: "effects/fx-glow"; color: Qt.alpha(Theme.colors.amber, 0.35) }
    Icon { id: img_Icon; anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: 108 }
    Icon { id: img_TintableIcon; anchors.fill: img_Icon; Behaviour { type: "QelTriColorImage" } }
    NumberText { id: txt_Description; x: 10; y: 122; width: parent.width - 20; height: 42; size: 36 }
    KitText { id: txt_UnlockRank; x: 10; y: 164; width: parent.width - 20; height: 34; size: 24 }
}
