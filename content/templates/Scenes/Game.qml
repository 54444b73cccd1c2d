import Tovrik

Item {
    Behaviour { type: "SceneRootGame"; property string screen: "Prefabs/MainScreen" }
}
