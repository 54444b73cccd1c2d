import Tovrik

ModalRoot {
    Behaviour { type: "BundleModal"; property string bundleTemplate: "Prefabs/Store/DynamicBundleView" }
    Behaviour { type: "PlayAudioOnEnable"; property string clipId: "window.open" }

    Rays { anchors.centerIn: parent; width: 1300; color: Qt.alpha(Theme.colors.amber, 0.3) }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: 710
        spacing: Look.margin

        Bubble {
            id: go_LastChanceWarning
            implicitHeight: 124
            Layout.fillWidth: true

            BodyText { anchors { fill: parent; margins: 18 } token: "store.lastchance.warning"; color: Theme.colors.night }
        }
        ColumnLayout { id: templateSpawnLocation }
        SecondaryButton { id: btn_LastChanceMissOut; token: "store.lastchance.missout" }
    }
    CloseCross { id: btn_Close; x: column.x + column.width - width + 12; y: column.y - 8 }
}
