import Tovrik

Item {
    property int sortingOrder: 90

    Behaviour {
        type: "ParticleCanvas"
        property int particleCount: 10
        property real emitDuration: 0.5
        property string particleSound: "reward.particle"
        // Above the windows, the bars and the hints; below the tutorials and the modals.
        property int coveredSortingOrder: 14
        property Component particle: Icon { size: 104 }
    }
}
