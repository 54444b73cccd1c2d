import Tovrik

Item {
    anchors.fill: parent

    Behaviour { type: "GeneratorParticlePresenter"; property string yieldParticle: "Prefabs/Generators/YieldParticle" }
}
