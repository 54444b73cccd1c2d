import Tovrik

Item {
    property int sortingOrder: 90

    Behaviour {
        type: "ParticleCanvas"
        property int particleCount: 10
        property real emitDuration: 0.5
        property string particleSound: "reward.particle"
        property Component particle: Icon { size: 104 }
    }
}
