import Tovrik

Item {
    Behaviour { type: "SceneRootGame" }
}
