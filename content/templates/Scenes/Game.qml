import Tovrik

Item {
    property string tag: "MainCanvas"

    Behaviour { type: "SceneRootGame" }
}
