import Tovrik

// What the player holds of a currency. A tap leads to where it is sold, and bought coins fly here.
TapArea {
    id: purse
    property string section
    property string particleTarget

    implicitWidth: 200
    implicitHeight: Look.touch

    Behaviour { type: "StoreNavButton"; property string targetHeader: purse.section }
    CurrencyPill {
        anchors.centerIn: parent
        width: parent.width

        Behaviour {
            type: "ParticleCanvasTarget"
            property string targetId: purse.particleTarget
            property string animationPackage: purse.section
            property string textTemplate: "Prefabs/Effects/GainText"
            property Item textArea: area_Gain
            property real textSize: 28
        }
    }
    // Where bought coins float: under the amount, above the shelves.
    Item { id: area_Gain; x: 20; y: parent.height - 14; width: parent.width - 20; height: 30 }
}
